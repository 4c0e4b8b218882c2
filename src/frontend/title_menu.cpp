// The title screen: eight items down a diagonal, two of them locked until the clear flags
// open them; a chosen item stays lit while the others fade, and 20 passes later its screen
// opens.
#include "core/assets.h"
#include "core/frame.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "platform/kit.h"

namespace {

constexpr int ExtraItem = 1;
constexpr int OmniverseItem = 2;
constexpr int PracticeItem = 3;
constexpr int LeavingPasses = 20;

constexpr const char* TitleLabels[TitleItemCount] = {
    "Game Start", "Extra Start", "Omniverse Start", "Practice Start",
    "Music Room", "Key Config",  "Option",          "Quit",
};

// What an item opens once the leaving animation is over (Quit ends the program instead).
constexpr int KeepPracticeMode = -1;
struct TitleAction {
    int practiceMode;  // KeepPracticeMode leaves it alone
    void (*enter)();
};
constexpr TitleAction TitleActions[TitleItemCount - 1] = {
    {0, EnterRankSelect},
    {0, EnterExtraRank},
    {0, EnterOmniverseRank},
    {1, EnterRankSelect},
    {KeepPracticeMode, EnterMusicRoom},
    {KeepPracticeMode, EnterKeyConfig},
    {KeepPracticeMode, EnterOptionMenu},
};

// Up and Down skip the locked items: only these moves keep them out of reach.
int ItemAbove(int item) {
    if (item == 0) return TitleQuitItem;
    if (item == PracticeItem) {
        if (IsOmniverseUnlocked() == 1) return OmniverseItem;
        if (HasNoContinueClear(-1, -1) == 1) return ExtraItem;
        return 0;
    }
    return item - 1;
}

int ItemBelow(int item) {
    if (item == TitleQuitItem) return 0;
    if (item == 0) return HasNoContinueClear(-1, -1) == 1 ? ExtraItem : PracticeItem;
    if (item == ExtraItem) return IsOmniverseUnlocked() == 1 ? OmniverseItem : PracticeItem;
    return item + 1;
}

// The items down the diagonal; while leaving, every item but the chosen one is drawn with
// alpha fadeAlpha (the kit takes a negative one as 0).
void DrawTitleItems(KitColor edge, bool fading, int fadeAlpha) {
    for (int i = 0; i < TitleItemCount; i++) {
        bool chosen = i == TitleCursor;
        if (fading) SetBlendMode(chosen ? 0 : 1, chosen ? 255 : fadeAlpha);
        KitColor colour = chosen ? ColorFromRgb(255, 207, 0) : ColorFromRgb(128, 128, 128);
        DrawStringWithFont(465 - 26 * i, 225 + 30 * i, TitleMenuLabel(i), colour, FontHandles[0],
                           edge, 0);
    }
    if (fading) SetBlendMode(0, 255);
}

int ChooseTitleItem() {
    DrawTitleItems(ColorFromRgb(0, 0, 0), false, 255);
    if (MenuKeyPressed(InputUp)) {
        TitleCursor = ItemAbove(TitleCursor);
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputDown)) {
        TitleCursor = ItemBelow(TitleCursor);
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputShot)) {
        if (TitleCursor == TitleQuitItem) return 1;
        MenuSubState = 1;
        MenuTimer = 0;
        RequestSound(SoundOk);
    }
    // Bomb or Pause jumps to Quit, or quits when already there; also on the pass on which
    // Shot chose an item, which then ends the program when its animation is over.
    if (MenuKeyPressed(InputBomb) || MenuKeyPressed(InputPause)) {
        RequestSound(SoundOk);
        if (TitleCursor == TitleQuitItem) return 1;
        TitleCursor = TitleQuitItem;
    }
    return 0;
}

int LeaveTitle() {
    int alpha = static_cast<int>((10 - MenuTimer) * 255 / 20.0);
    DrawTitleItems(ColorFromRgb(207, 207, 207), true, alpha);
    MenuTimer += 1;
    if (MenuTimer != LeavingPasses) return 0;
    if (TitleCursor == TitleQuitItem) return 1;
    if (!InRange(TitleCursor, CountOf(TitleActions))) {  // no such item: choose again
        MenuSubState = 0;
        MenuTimer = 0;
        return 0;
    }
    const TitleAction& action = TitleActions[TitleCursor];
    if (action.practiceMode != KeepPracticeMode) PracticeMode = action.practiceMode;
    action.enter();
    return 0;
}

}  // namespace

const char* TitleMenuLabel(int item) {
    if (!InRange(item, TitleItemCount)) return "error";
    if (item == OmniverseItem && IsOmniverseUnlocked() != 1) return "??? Start";
    return TitleLabels[item];
}

int TitleMenuLogic() {
    switch (MenuSubState) {
    case 0: return ChooseTitleItem();
    case 1: return LeaveTitle();
    default: return 0;
    }
}

int TitleScreen() {
    DrawLightShafts();
    UpdateBubbles();
    DrawTitleDecorations();
    SetBlendMode(2, 255);
    DrawImageRotatedF(160, 320, 1.0, 0.0, PlayerPortraitImages[0][0], 1, 0);
    SetBlendMode(0, 255);
    if (TitleMenuLogic() != 0) return 1;
    DrawFps(572, 465);
    WaitFrame();
    return 0;
}
