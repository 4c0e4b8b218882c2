// The option screen: the two volumes in steps of 5, heard at once while they change, and the
// Matchless and Background switches. Quit keeps the edits and saves them; Bomb drops them
// and puts the volumes back as they were.
#include "core/frame.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "frontend/title_rooms.h"
#include "platform/kit.h"
#include "presentation/play_screen.h"

int ConfigEdit[5];

namespace {

constexpr int RowCount = OptionQuitRow + 1;
constexpr int LeavingPasses = 20;
constexpr int VolumeStep = 5;
constexpr int VolumeMax = 100;

// One option row: its label, the Config entry it edits, and for a volume the setter that
// makes it heard (null for an on/off switch).
struct OptionRow {
    const char* label;
    int entry;
    void (*apply)(int percent);
};

constexpr OptionRow OptionRows[OptionQuitRow] = {
    {" BGM Volume", 1, SetBgmVolume},
    {"  SE Volume", 2, SetSeVolume},
    {"  Matchless", 0, nullptr},
    {" Background", 3, nullptr},
};

void DrawRows() {
    SetDefaultFontSize(30);
    for (int i = 0; i < OptionQuitRow; i++) {
        const OptionRow& row = OptionRows[i];
        bool lit = i == OptionCursor;
        int y = 90 + 38 * i;
        KitColor valueColour = lit ? ColorFromRgb(255, 255, 128) : ColorFromRgb(128, 128, 64);
        DrawFormattedString(140, y, lit ? ColorFromRgb(255, 255, 255) : ColorFromRgb(128, 128, 128),
                            "%s", row.label);
        int value = ConfigEdit[row.entry];
        if (row.apply != nullptr)
            DrawFormattedString(335, y, valueColour, "%d", value);
        else
            DrawFormattedString(335, y, valueColour, "%s", value != 0 ? "ON" : "OFF");
    }
    KitColor quit = OptionCursor == OptionQuitRow ? ColorFromRgb(255, 255, 255)
                                                   : ColorFromRgb(128, 128, 128);
    DrawTextCentredFormat(320, 242, quit, "Quit");
    SetDefaultFontSize(16);
}

// Left lowers a volume by 5 while it is at least 5, Right raises it while it is at most 95,
// so an edited value never leaves 0..100; either key turns a switch over.
void ChangeValue(const OptionRow& row) {
    int& value = ConfigEdit[row.entry];
    bool left = MenuKeyPressed(InputLeft);
    bool right = MenuKeyPressed(InputRight);
    if (row.apply == nullptr) {
        if (left || right) {
            value = 1 - value;
            RequestSound(SoundSelect);
        }
        return;
    }
    if (left && value >= VolumeStep) {
        value -= VolumeStep;
        row.apply(value);
        RequestSound(SoundSelect);
    }
    if (right && value <= VolumeMax - VolumeStep) {
        value += VolumeStep;
        row.apply(value);
        RequestSound(SoundSelect);
    }
}

void Leave(int sound) {
    MenuSubState = 1;
    MenuTimer = 0;
    RequestSound(sound);
}

void ChooseOption() {
    if (MenuKeyPressed(InputUp)) {
        OptionCursor = WrapCursor(OptionCursor, -1, RowCount);
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputDown)) {
        OptionCursor = WrapCursor(OptionCursor, 1, RowCount);
        RequestSound(SoundSelect);
    }
    if (InRange(OptionCursor, OptionQuitRow)) ChangeValue(OptionRows[OptionCursor]);
    if (MenuKeyPressed(InputShot)) {
        if (OptionCursor != OptionQuitRow) return;
        // The reserved entry is not written back.
        for (const OptionRow& row : OptionRows) Config[row.entry] = ConfigEdit[row.entry];
        SaveProgress();
        Leave(SoundOk);
    } else if (MenuKeyPressed(InputBomb)) {
        // The volumes were heard as they changed: back to the kept ones.
        SetBgmVolume(Config[1]);
        SetSeVolume(Config[2]);
        Leave(SoundBack);
    }
}

}  // namespace

void EnterOptionMenu() {
    GameState = 16;
    MenuSubState = 0;
    MenuTimer = 0;
    for (int i = 0; i < 5; i++) ConfigEdit[i] = Config[i];
}

void OptionMenuLogic() {
    DrawRows();
    switch (MenuSubState) {
    case 0: ChooseOption(); break;
    case 1:
        MenuTimer += 1;
        if (MenuTimer == LeavingPasses) GoToTitle();
        break;
    default: break;
    }
}

void OptionScreen() {
    DrawLightShafts();
    UpdateBubbles();
    // This screen's caption goes under its rows.
    DrawMenuCaption("左右移動キーで変更", "Option");
    OptionMenuLogic();
    DrawFps(572, 465);
    WaitFrame();
}
