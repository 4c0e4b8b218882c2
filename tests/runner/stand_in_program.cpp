// A test program standing in for the game's, to show that the runner of test programs
// (run_gtest_program.cmake) passes only a program whose every listed test ran and passed.
// It lists two tests, and RUNNER_STAND_IN says how it runs them:
//   passes      both run and pass
//   ends-early  the first ends the program with exit code 0, so no report is written
//   runs-fewer  only the first is run, though both are listed
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool Mode(const char* name) {
    const char* mode = std::getenv("RUNNER_STAND_IN");
    return mode && std::strcmp(mode, name) == 0;
}

TEST(StandIn, First) {
    if (Mode("ends-early")) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

TEST(StandIn, Second) {}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (Mode("runs-fewer") && !GTEST_FLAG_GET(list_tests)) GTEST_FLAG_SET(filter, "StandIn.First");
    return RUN_ALL_TESTS();
}
