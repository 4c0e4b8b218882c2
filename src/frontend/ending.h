// The ending block: filled by the final boss, run by the ending and the staff roll. Its fade
// level is the game-wide FadeOut (core/menu_state.h), shared with the play screen.
#pragma once

constexpr int EndingRows = 4;
constexpr int EndingRowSize = 160;  // UTF-8

struct EndingRecord {
    int EndingTimer;    // passes since the current line began; the staff roll's frame counter
    int EndingLine;     // the current script line, from 0
    int EndingNumber;   // PlayerCharacter x 2 + (1 with a continue used)
    int EndingPicture;  // EndingImages[PlayerCharacter][EndingPicture]: good 0..2, bad 3..4
    int EndingLineColor[EndingRows];
    char EndingText[EndingRows][EndingRowSize];
};

extern EndingRecord EndingBlock;

// ---- the six scripts -----------------------------------------------------------------

constexpr int EndingCount = 6;
constexpr int EndingPicturesPerCharacter = 5;

// The colours of the text rows, by who speaks. Each character's ending has its own cast;
// the narration and the closing caption are the same for all.
enum EndingColour : int {
    KeepColour = -1,  // the row keeps the colour it had
    NarrationColour,  // (8, 8, 8)
    NagiColour,       // (230, 50, 50)   凪
    NagiKagariColour, // (240, 120, 10)  かがり, in 凪's endings
    SumiColour,       // (50, 50, 240)   澄
    SumiKagariColour, // (200, 60, 220)  かがり, in 澄's endings
    FuuColour,        // (50, 220, 50)   ふう
    FuuSoraColour,    // (30, 140, 220)  そら
    FuuUtsuroColour,  // (160, 190, 30)  うつろ
    FuuKagariColour,  // (30, 40, 255)   かがり, in ふう's endings
    CaptionColour,    // (40, 160, 10)   the ending's caption and closing line
    EndingColourCount,
};

// The kit colour of a code; black for KeepColour or any code outside the list.
unsigned int EndingColourValue(int colour);

// Rows emptied by a script line, one bit per row.
enum : int {
    Empty1 = 1 << 1,
    Empty2 = 1 << 2,
    Empty3 = 1 << 3,
    Empty12 = Empty1 | Empty2,
    Empty23 = Empty2 | Empty3,
    Empty123 = Empty1 | Empty2 | Empty3,
};

// One row a script line writes: its text and, unless KeepColour, its new colour.
struct EndingRowWrite {
    int Row;  // 0..3; -1 = nothing written
    int Colour;
    const char* Text;
};

// One script line: up to two rows written (Second.Row -1 when only one), the rows emptied,
// a picture advance, and on the last line only the start of the fade.
struct EndingEntry {
    EndingRowWrite First;
    EndingRowWrite Second;
    int EmptiedRows;
    int NextPicture;
    int StartsFade;
};

struct EndingScript {
    const EndingEntry* Entries;
    int Count;
};

template <int N>
constexpr EndingScript MakeEndingScript(const EndingEntry (&entries)[N]) {
    return {entries, N};
}

// Script lines as the ending texts write them.
constexpr EndingEntry Say(int row, int colour, const char* text, int emptied = 0) {
    return {{row, colour, text}, {-1, KeepColour, ""}, emptied, 0, 0};
}
constexpr EndingEntry Say2(int row, int colour, const char* text, int colour2, const char* text2,
                           int emptied = 0) {
    return {{row, colour, text}, {row + 1, colour2, text2}, emptied, 0, 0};
}
constexpr EndingEntry NextPicture(EndingEntry entry) {
    entry.NextPicture = 1;
    return entry;
}
constexpr EndingEntry FadeToStaffRoll() {
    return {{-1, KeepColour, ""}, {-1, KeepColour, ""}, 0, 0, 1};
}

// The scripts of each character: [0] the good ending, [1] the bad one.
extern const EndingScript NagiEndings[2];
extern const EndingScript SumiEndings[2];
extern const EndingScript FuuEndings[2];

// The script of ending 0..5; nullptr for any other number.
const EndingScript* FindEndingScript(int endingNumber);
// Runs line `line` of ending `endingNumber` on the ending block; nothing when the ending or
// the line does not exist.
void RunEndingLine(int endingNumber, int line);

// ---- the staff roll ------------------------------------------------------------------

constexpr int StaffPictureCount = 10;
constexpr int StaffPictureFrames = 672;  // each picture rises for this many passes
constexpr int StaffRollLastFrame = 5000;

// When each staff picture shows and the BackgroundImages slot it is drawn from.
struct StaffPicture {
    int Start;
    int Slot;
};
extern const StaffPicture StaffSchedule[StaffPictureCount];

// Releases BackgroundImages[slot] and loads "dat/img/ending/staffNN.png" of picture
// `picture` into it.
void LoadStaffPicture(int slot, int picture);
