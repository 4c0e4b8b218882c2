#include "core/config.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/disk_files.h"
#include "platform/kit.h"

namespace {

constexpr const char* ConfigFile = "config.txt";
constexpr const char* DefaultConfig = "00100";
constexpr int ConfigLength = 5;

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize ScreenSizes[] = {
    {320, 240}, {640, 480}, {800, 600}, {1024, 768}, {1280, 800}, {1280, 1024},
};
constexpr ScreenSize FallbackScreenSize = {640, 480};
constexpr double WindowScales[] = {1.0, 1.5, 1.6, 2.0};
constexpr double FallbackWindowScale = 1.0;

const char* const SettingNames[ConfigLength] = {
    "display", "window scale", "screen size", "colour depth", "renderer",
};
// The highest digit each position knows ('1' for the switches).
constexpr char HighestDigit[ConfigLength] = {'1', '3', '5', '1', '1'};

// The first line's first characters; a NUL byte among them is a character like any other.
struct ConfigLine {
    char chars[ConfigLength];
    int length;
};

// The digit at position `index` as 0..9, or -1 when the line does not hold one of the
// position's digits there. A character that is not one of them is reported; a line that
// ends early is not.
int Digit(const ConfigLine& line, int index) {
    if (index >= line.length) return -1;
    char c = line.chars[index];
    if (c == '\r') return -1;
    if (c >= '0' && c <= HighestDigit[index]) return c - '0';
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f)
        std::fprintf(stderr, "%s: character %d (%s) is '%c', which is not a setting; using the default\n",
                     ConfigFile, index + 1, SettingNames[index], c);
    else
        std::fprintf(stderr, "%s: character %d (%s) is byte 0x%02X, which is not a setting; using the default\n",
                     ConfigFile, index + 1, SettingNames[index], byte);
    return -1;
}

// The first line's first five characters (fewer when the line is shorter). A missing file
// is created with the defaults; a file that is there but cannot be read is reported and
// left as it is, and the defaults apply.
void ReadOrCreate(ConfigLine* line) {
    std::memcpy(line->chars, DefaultConfig, ConfigLength);
    line->length = ConfigLength;
    std::vector<unsigned char> bytes;
    std::string why;
    switch (ReadGameFile(ConfigFile, ConfigLength, &bytes, &why)) {
    case GameFileReadOk:
        line->length = 0;
        while (line->length < int(bytes.size()) && bytes[size_t(line->length)] != '\n') {
            line->chars[line->length] = char(bytes[size_t(line->length)]);
            line->length++;
        }
        return;
    case GameFileUnreadable:
        std::fprintf(stderr,
                     "%s cannot be read (%s); using the default display settings and leaving "
                     "the file as it is\n",
                     ConfigFile, why.c_str());
        return;
    case GameFileMissing:
        break;
    }
    // Through a temporary file, so that an interrupted start never leaves a broken one.
    std::string note;  // nothing to say: there was no file whose owner to keep
    if (!ReplaceGameFile(ConfigFile, reinterpret_cast<const unsigned char*>(DefaultConfig),
                         ConfigLength, &why, &note))
        std::fprintf(stderr, "%s could not be created (%s); using the default display settings\n",
                     ConfigFile, why.c_str());
}

}  // namespace

void LoadConfig() {
    ConfigLine line;
    ReadOrCreate(&line);

    int display = Digit(line, 0);
    int scale = Digit(line, 1);
    int size = Digit(line, 2);
    int depth = Digit(line, 3);
    int renderer = Digit(line, 4);

    ScreenSize screen = size >= 0 ? ScreenSizes[size] : FallbackScreenSize;
    SetScreenMode(screen.width, screen.height, depth == 1 ? 32 : 16, 60);
    if (display != 1) {
        ChangeWindowMode(1);
        SetWindowScale(scale >= 0 ? WindowScales[scale] : FallbackWindowScale, -1.0);
        SetWindowStartPosition(16, 16);
    }
    if (renderer == 1) SetHardwareRendering(0);
}
