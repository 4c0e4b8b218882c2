/*
 * Tests LoadConfig, which reads up to five characters of config.txt's first line as settings and
 * passes the screen mode to the platform kit, checked here through the fake kit's recorded
 * ScreenSettings. A missing file is created as 00100. Any existing file, even an empty or invalid
 * one, is left byte for byte. Each case runs in a fresh working directory with the fake reset. A
 * second test captures stderr to check that each invalid character is reported once, by its
 * position.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "support/fake_kit.h"
#include "support/temp_dir.h"

namespace {

using testsupport::FileExists;
using testsupport::ReadFile;
using testsupport::WriteFile;

// What the kit is told. Full screen leaves the window mode, scale and start position unset
// (-1, 0, -1 in the fake); hardware -1 means SetHardwareRendering was never called.
struct ConfigCase {
    const char* name;
    std::optional<std::string> file;  // nullopt: no config.txt
    int windowed;
    double scale;
    int width, height, depth;
    int hardware;
    std::string fileAfter;
};

// In 13511 every digit is at its top value: full screen, 1280x1024, depth 32, and a renderer of 1
// gives hardware 0. In 24611 each out-of-range digit falls back on its own, so the valid 1s still
// give depth 32 and hardware 0.
const ConfigCase ConfigCases[] = {
    {"MissingFileIsCreatedWithTheDefaults", std::nullopt, 1, 1.0, 640, 480, 16, -1, "00100"},
    {"DefaultLine", "00100", 1, 1.0, 640, 480, 16, -1, "00100"},
    {"OnlyTheCharacterOneIsFullScreen", "1", -1, 0.0, 640, 480, 16, -1, "1"},
    {"FourCharactersLeaveTheRendererAtHardware", "0031", 1, 1.0, 1024, 768, 32, -1, "0031"},
    {"EverySettingAtItsHighestDigit", "13511", -1, 0.0, 1280, 1024, 32, 0, "13511"},
    {"ScaleOnePointFiveAnd320x240", "01000", 1, 1.5, 320, 240, 16, -1, "01000"},
    {"ScaleOnePointSixIsTwo", "02200", 1, 1.6, 800, 600, 16, -1, "02200"},
    {"ScaleTwoIsThree", "03400", 1, 2.0, 1280, 800, 16, -1, "03400"},
    {"SoftwareRenderingInAWindow", "00101", 1, 1.0, 640, 480, 16, 0, "00101"},
    {"LongFirstLineCountsOnlyItsFirstFive", "0030011111", 1, 1.0, 1024, 768, 16, -1,
     "0030011111"},
    {"SecondLineIsNeverRead", "00\n11111\n", 1, 1.0, 640, 480, 16, -1, "00\n11111\n"},
    {"WindowsLineEndIsTheEndOfTheLine", "0031\r\n", 1, 1.0, 1024, 768, 32, -1, "0031\r\n"},
    {"InvalidCharactersTakeTheFallbacksAndTheFileIsKept", "x9z7q", 1, 1.0, 640, 480, 16, -1,
     "x9z7q"},
    {"DigitsOutOfRangeTakeTheFallbacks", "24611", 1, 1.0, 640, 480, 32, 0, "24611"},
    {"EmptyFileIsKeptEmpty", "", 1, 1.0, 640, 480, 16, -1, ""},
    {"NulBytesTakeTheFallbacksAndTheFileIsKept", std::string(5, '\0'), 1, 1.0, 640, 480, 16,
     -1, std::string(5, '\0')},
    {"ANulByteTakesOnlyItsOwnFallback", std::string("1\0" "511", 5), -1, 0.0, 1280, 1024, 32,
     0, std::string("1\0" "511", 5)},
};

class ConfigTest : public testing::TestWithParam<ConfigCase> {
protected:
    void SetUp() override { fakekit::Reset(); }
    // Each test runs in its own directory, so config.txt never carries over.
    testsupport::ScopedWorkingDir dir_;
};

TEST_P(ConfigTest, SetsTheScreenAndKeepsTheFile) {
    const ConfigCase& c = GetParam();
    // With nullopt nothing is written, so the creation path runs.
    if (c.file) WriteFile("config.txt", *c.file);

    LoadConfig();

    const fakekit::ScreenSettings& s = fakekit::Screen();
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
    EXPECT_EQ(s.depth, c.depth);
    EXPECT_EQ(s.rate, 60);
    EXPECT_EQ(s.windowed, c.windowed);
    EXPECT_EQ(s.scaleX, c.scale);
    EXPECT_EQ(s.scaleY, c.scale);
    // Only a window gets a start position, which is (16, 16).
    if (c.windowed == 1) {
        EXPECT_EQ(s.startX, 16);
        EXPECT_EQ(s.startY, 16);
    } else {
        EXPECT_EQ(s.startX, -1);
        EXPECT_EQ(s.startY, -1);
    }
    EXPECT_EQ(s.hardware, c.hardware);
    ASSERT_TRUE(FileExists("config.txt"));
    EXPECT_EQ(ReadFile("config.txt"), c.fileAfter);
}

// Case names become test names, so they must be valid identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, ConfigTest, testing::ValuesIn(ConfigCases),
                         [](const testing::TestParamInfo<ConfigCase>& info) {
                             return std::string(info.param.name);
                         });

// Searching again from one past each match means overlapping matches are counted too.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        count++;
    return count;
}

// Every character that is not a setting is said once, by its position; a short line says
// nothing.
TEST(ConfigMessages, CharactersThatAreNotSettingsAreReportedAndShortLinesAreNot) {
    testsupport::ScopedWorkingDir dir;
    const struct {
        std::string file;
        std::vector<std::string> said;  // each said exactly once
        // Counted as newlines in stderr, which gives one per report.
        size_t lines;
    } cases[] = {
        {"0x1", {"config.txt", "window scale", "'x'"}, 1},
        {std::string(5, '\0'),
         {"character 1 (display) is byte 0x00", "character 2 (window scale) is byte 0x00",
          "character 3 (screen size) is byte 0x00", "character 4 (colour depth) is byte 0x00",
          "character 5 (renderer) is byte 0x00"},
         5},
        {std::string("01\0" "00", 5), {"character 3 (screen size) is byte 0x00"}, 1},
        {"1", {}, 0},
        {"0031\r\n", {}, 0},
    };
    for (const auto& c : cases) {
        // Each case is traced by its printable file text, since nul bytes would not show
        // otherwise.
        SCOPED_TRACE(testing::PrintToString(c.file));
        fakekit::Reset();
        WriteFile("config.txt", c.file);
        // stderr is captured around LoadConfig alone, so only its reports are counted.
        testing::internal::CaptureStderr();
        LoadConfig();
        std::string report = testing::internal::GetCapturedStderr();
        for (const std::string& part : c.said) EXPECT_EQ(Occurrences(report, part), 1u) << report;
        EXPECT_EQ(Occurrences(report, "\n"), c.lines) << report;
    }
}

}  // namespace
