// The two lists after the weapon: the practice stages (only those this character and weapon
// have cleared on this rank) and the Omniverse opponents (all of them).
#include "core/assets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "platform/kit.h"
#include "presentation/play_screen.h"

namespace {

// Five multiplied bands, each narrower and darker, so the screen darkens toward the middle
// of the list.
struct Band {
    int x1, x2, grey;
};
constexpr Band Bands[] = {
    {0, 640, 200}, {60, 580, 170}, {120, 520, 140}, {180, 460, 110}, {240, 400, 80},
};

void DarkenBehindList(int shiftX) {
    SetBlendMode(4, 255);
    for (const Band& b : Bands)
        DrawRectShape(b.x1 + shiftX, 144, b.x2 + shiftX, 456, ColorFromRgb(b.grey, b.grey, b.grey),
                      1);
    SetBlendMode(0, 255);
}

KitColor RowColour(int row) {
    return row == StageCursor ? ColorFromRgb(255, 255, 0) : ColorFromRgb(160, 160, 160);
}

// Up and Down over rows 0..count-1, wrapping at both ends.
void MoveListCursor(int count) {
    if (MenuKeyPressed(InputUp)) {
        StageCursor = StageCursor == 0 ? count - 1 : StageCursor - 1;
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputDown)) {
        StageCursor = StageCursor == count - 1 ? 0 : StageCursor + 1;
        RequestSound(SoundSelect);
    }
}

void BackToWeaponsOnBomb() {
    if (!MenuKeyPressed(InputBomb)) return;
    MenuSubState = 10;
    MenuTimer = 0;
    LayOutWeaponRows();
    RequestSound(SoundBack);
}

// A stage may be practised once this character and weapon have cleared it on this rank,
// with or without continues.
bool MayPractise(int stage) {
    const int* flag = ClearFlagEntry(Rank, CharacterCursor, WeaponCursor, stage);
    return flag != nullptr && *flag != 0;
}

}  // namespace

void PracticeListLogic() {
    DarkenBehindList(0);
    for (int i = 0; i < PracticeStageCount; i++)
        DrawTextCentred(320, 176 + 44 * i, MayPractise(i) ? StageName(i) : "------",
                        RowColour(i), FontHandles[5]);
    MoveListCursor(PracticeStageCount);
    if (MenuKeyPressed(InputShot)) {
        if (MayPractise(StageCursor)) {
            MenuSubState = 21;
            MenuTimer = 0;
            RequestSound(SoundOk);
        } else {
            RequestSound(SoundBack);
        }
    }
    BackToWeaponsOnBomb();
}

void OpponentListLogic() {
    DarkenBehindList(80);
    for (int i = 0; i < OpponentCount; i++)
        DrawTextCentred(400, 176 + 32 * i, BossName(i), RowColour(i), FontHandles[5]);
    MoveListCursor(OpponentCount);
    if (MenuKeyPressed(InputShot)) {
        MenuSubState = 31;
        MenuTimer = 0;
        RequestSound(SoundOk);
    }
    BackToWeaponsOnBomb();
}
