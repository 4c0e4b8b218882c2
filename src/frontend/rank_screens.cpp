// The three rank screens: a carousel of the four main ranks, and the Extra and Omniverse
// screens that only confirm or cancel their one rank. The pictures glide toward their targets;
// a chosen one flies off the top before the selection screen opens.
#include "core/assets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/random.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "platform/kit.h"

RankPicture RankPictures[RankCount];

namespace {

constexpr int FlyOffPass = 20;
constexpr int LeavePass = 40;
constexpr int CancelPass = 20;
constexpr const char* RankHint = "どこで泳ぐ？";
constexpr const char* RankTitle = "Rank Select";

void OpenScreen(int gameState) {
    GameState = gameState;
    MenuSubState = 0;
    MenuTimer = 0;
}

// A picture appearing where it stands, growing and fading in.
void OpenPicture(RankPicture* p, double y, double targetScale) {
    p->Y = y;
    p->TargetY = y;
    p->Scale = 0.8;
    p->Alpha = 0;
    p->TargetScale = targetScale;
    p->TargetAlpha = 255;
}

double MainRankY(int rank) { return 260 + 128 * (rank - RankCursor); }

// The cursor's picture large at y 260, the others small, 128 pixels apart.
void LayOutMainRanks() {
    for (int i = 0; i < MainRankCount; i++) {
        RankPictures[i].TargetY = MainRankY(i);
        RankPictures[i].TargetScale = i == RankCursor ? 1.0 : 0.4;
    }
}

void DrawRankPictures(int first, int last) {
    for (int i = first; i <= last; i++) {
        RankPicture& p = RankPictures[i];
        EaseToward(&p.Y, p.TargetY, 10);
        EaseToward(&p.Scale, p.TargetScale, 10);
        EaseToward(&p.Alpha, p.TargetAlpha, 10);
        SetBlendMode(2, static_cast<int>(p.Alpha));
        DrawImageRotatedF(320, static_cast<float>(p.Y), p.Scale, 0.0, RankImages[i], 0, 0);
    }
    SetBlendMode(0, 255);
}

void BeginLeaving(int subState) {
    MenuSubState = subState;
    MenuTimer = 0;
}

// Sub-state 2 of every rank screen: the pictures fade, then back to the title.
void RunCancelled() {
    MenuTimer += 1;
    if (MenuTimer == CancelPass) GoToTitle();
}

// Sub-state 1: the chosen picture flies off the top at pass 20; at pass 40 the rank is set
// and the selection screen opens.
void RunChosen(RankPicture* chosen, double flyOffY, int rank) {
    MenuTimer += 1;
    if (MenuTimer == FlyOffPass && chosen != nullptr) chosen->TargetY = flyOffY;
    if (MenuTimer == LeavePass) {
        Rank = rank;
        EnterPlayerSelect();
    }
}

void ChooseMainRank() {
    if (MenuKeyPressed(InputUp)) {
        RankCursor = RankCursor == 0 ? MainRankCount - 1 : RankCursor - 1;
        LayOutMainRanks();
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputDown)) {
        RankCursor = RankCursor == MainRankCount - 1 ? 0 : RankCursor + 1;
        LayOutMainRanks();
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputShot)) {
        BeginLeaving(1);
        for (int i = 0; i < MainRankCount; i++)
            RankPictures[i].TargetAlpha = i == RankCursor ? 255 : 0;
        RequestSound(SoundOk);
    } else if (MenuKeyPressed(InputBomb)) {
        BeginLeaving(2);
        for (int i = 0; i < MainRankCount; i++) RankPictures[i].TargetAlpha = 0;
        RequestSound(SoundBack);
    }
}

// The Extra and Omniverse screens: one picture, confirm or cancel.
void SingleRankLogic(int rank) {
    RankPicture& p = RankPictures[rank];
    DrawRankPictures(rank, rank);
    switch (MenuSubState) {
    case 0:
        if (MenuKeyPressed(InputShot)) {
            BeginLeaving(1);
            p.TargetAlpha = 255;
            RequestSound(SoundOk);
        } else if (MenuKeyPressed(InputBomb)) {
            BeginLeaving(2);
            p.TargetAlpha = 0;
            RequestSound(SoundBack);
        }
        break;
    case 1: RunChosen(&p, -160, rank); break;
    case 2: RunCancelled(); break;
    default: break;
    }
}

void EnterSingleRank(int gameState, int rank) {
    OpenScreen(gameState);
    OpenPicture(&RankPictures[rank], 260, 1.0);
}

void RunRankScreen(void (*logic)()) {
    DrawLightShafts();
    UpdateBubbles();
    logic();
    EndMenuPass(RankHint, RankTitle);
}

}  // namespace

void EnterRankSelect() {
    OpenScreen(11);
    for (int i = 0; i < MainRankCount; i++)
        OpenPicture(&RankPictures[i], MainRankY(i), i == RankCursor ? 1.0 : 0.4);
}

void EnterExtraRank() { EnterSingleRank(13, ExtraRank); }
void EnterOmniverseRank() { EnterSingleRank(17, OmniverseRank); }

void RankSelectLogic() {
    DrawRankPictures(0, MainRankCount - 1);
    switch (MenuSubState) {
    case 0: ChooseMainRank(); break;
    case 1:
        RunChosen(InRange(RankCursor, MainRankCount) ? &RankPictures[RankCursor] : nullptr, -170,
                  RankCursor);
        break;
    case 2: RunCancelled(); break;
    default: break;
    }
}

void ExtraRankLogic() { SingleRankLogic(ExtraRank); }
void OmniverseRankLogic() { SingleRankLogic(OmniverseRank); }

void RankSelectScreen() { RunRankScreen(RankSelectLogic); }
void ExtraRankScreen() { RunRankScreen(ExtraRankLogic); }
void OmniverseRankScreen() { RunRankScreen(OmniverseRankLogic); }
