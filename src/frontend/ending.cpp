// The ending (GameState 101): the character's picture over four rows of text, one script
// line per press of Shot, then a fade to black into the staff roll.
#include <cstdio>

#include "core/assets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "core/text.h"
#include "frontend/ending.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/play_screen.h"

namespace {

struct Rgb {
    int Red, Green, Blue;
};

// By EndingColour.
constexpr Rgb EndingColours[EndingColourCount] = {
    {8, 8, 8},    {230, 50, 50}, {240, 120, 10}, {50, 50, 240},  {200, 60, 220},
    {50, 220, 50}, {30, 140, 220}, {160, 190, 30}, {30, 40, 255}, {40, 160, 10},
};

constexpr int FadeLastLevel = 260;   // the fade is drawn while FadeOut is 1..260
constexpr int FadeStep = 2;
constexpr int FadeBlack = 255;       // from here on the staff roll takes over
constexpr int StaffRollMusic = 16;
constexpr int StaffPicturesLoadedFirst = 8;

const EndingScript* const EndingScripts[EndingCount] = {
    &NagiEndings[0], &NagiEndings[1], &SumiEndings[0],
    &SumiEndings[1], &FuuEndings[0],  &FuuEndings[1],
};

void WriteRow(const EndingRowWrite& write) {
    if (!InRange(write.Row, EndingRows)) return;
    FormatText(EndingBlock.EndingText[write.Row], EndingRowSize, "%s", write.Text);
    if (write.Colour != KeepColour)
        EndingBlock.EndingLineColor[write.Row] = EndingColourValue(write.Colour);
}

// The picture of the character and line; -1 when either index lies outside the table.
int EndingImage() {
    if (!InRange(PlayerCharacter, 3)) return -1;
    if (!InRange(EndingBlock.EndingPicture, EndingPicturesPerCharacter)) return -1;
    return EndingImages[PlayerCharacter][EndingBlock.EndingPicture];
}

void DrawEndingRows() {
    const KitColor white = ColorFromRgb(255, 255, 255);
    for (int r = 0; r < EndingRows; ++r) {
        const char* text = EndingBlock.EndingText[r];
        DrawStringWithFont(58, 375 + 20 * r, text, white, FontHandles[14], 0, 0);
        DrawStringWithFont(57, 374 + 20 * r, text, EndingBlock.EndingLineColor[r], FontHandles[14],
                           0, 0);
    }
}

// The screen darkens by a white box taken away at a growing strength; once it is black the
// staff roll begins with its music from the top and its first eight pictures.
void RunFade() {
    if (FadeOut < 1 || FadeOut > FadeLastLevel) return;
    SetBlendMode(3, FadeOut);
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(255, 255, 255), 1);
    SetBlendMode(0, 255);
    FadeOut += FadeStep;
    if (FadeOut < FadeBlack) return;
    GameState = 102;
    PlayBgm(StaffRollMusic, 1);
    EndingBlock.EndingTimer = 0;
    for (int picture = 0; picture < StaffPicturesLoadedFirst; ++picture)
        LoadStaffPicture(picture, picture);
}

}  // namespace

unsigned int EndingColourValue(int colour) {
    if (!InRange(colour, EndingColourCount)) return ColorFromRgb(0, 0, 0);
    const Rgb& c = EndingColours[colour];
    return ColorFromRgb(c.Red, c.Green, c.Blue);
}

const EndingScript* FindEndingScript(int endingNumber) {
    if (!InRange(endingNumber, EndingCount)) return nullptr;
    return EndingScripts[endingNumber];
}

void RunEndingLine(int endingNumber, int line) {
    const EndingScript* script = FindEndingScript(endingNumber);
    if (!script || !InRange(line, script->Count)) return;
    const EndingEntry& entry = script->Entries[line];
    WriteRow(entry.First);
    WriteRow(entry.Second);
    for (int r = 0; r < EndingRows; ++r) {
        if (entry.EmptiedRows & (1 << r)) EndingBlock.EndingText[r][0] = '\0';
    }
    if (entry.NextPicture) EndingBlock.EndingPicture += 1;
    if (entry.StartsFade) FadeOut = 1;
}

void LoadStaffPicture(int slot, int picture) {
    if (!InRange(slot, BackgroundImageCount)) return;
    char path[64];
    std::snprintf(path, sizeof path, "dat/img/ending/staff%02d.png", picture);
    ReleaseBackgroundSlot(slot);
    BackgroundImages[slot] = LoadImageFile(path, 0);
}

void RunEnding() {
    EndingRecord& e = EndingBlock;
    if (InputFrames(InputShot) == 1) {
        e.EndingTimer = 0;
        e.EndingLine += 1;
    }
    if (e.EndingTimer == 0) RunEndingLine(e.EndingNumber, e.EndingLine);
    e.EndingTimer += 1;
    DrawFieldRota(288, 224, 1.0, 0.0, EndingImage(), 1, 0);
    DrawEndingRows();
    RunFade();
}
