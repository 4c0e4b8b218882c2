// The real game started straight into an ending, for the played-through ending script: the
// start-up and the loading pass as the game makes them, then a won run of the given
// character on the last stage handed over to the ending as the final boss hands it over,
// and the main loop from there on (the ending, the staff roll, the title).
//
// Usage: ending-launcher <character 0..2> <continues used>
#include <cstdio>
#include <cstdlib>

#include "launcher_start.h"
#include "support/ending_entry.h"

namespace {

int Character = 0;
int Continues = 0;

void EnterEnding() { testsupport::EnterEndingOfWonRun(Character, Continues); }

}  // namespace

int main(int argc, char** argv) {
    Character = argc > 1 ? std::atoi(argv[1]) : 0;
    Continues = argc > 2 ? std::atoi(argv[2]) : 0;
    if (Character < 0 || Character > 2 || Continues < 0) {
        std::fprintf(stderr, "ending-launcher: character 0..2 and continues 0 or more, please\n");
        return 2;
    }
    return LaunchGame(EnterEnding);
}
