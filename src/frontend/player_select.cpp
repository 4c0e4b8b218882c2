// The selection screen: the character from a carousel of portraits, then the weapon, then by
// mode nothing more, a practice stage or an Omniverse opponent; 20 passes after the last
// choice the run starts (GameState 99).
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"

int PortraitTurn = 1;
WeaponRow WeaponRows[WeaponCount];
double WeaponListAlpha = 0;
double WeaponListAlphaTarget = 0;

namespace {

// Sub-states of the screen.
enum : int {
    ChoosingCharacter = 0,
    Cancelled = 2,
    ChoosingWeapon = 10,
    StartingRun = 11,
    ChoosingStage = 20,
    StartingPractice = 21,
    ChoosingOpponent = 30,
    StartingOmniverse = 31,
};

constexpr int LeavingPasses = 20;

// The caption of each group of ten sub-states.
struct Caption {
    const char* hint;
    const char* title;
};
constexpr Caption Captions[] = {
    {"だれが泳ぐ？", "Player Select"},
    {"何を持っていく？", "Weapon Select"},
    {"ステージはどれ？", "Stage Select"},
    {"対戦相手はだれ？", "Enemy Select"},
};

void SetSubState(int subState) {
    MenuSubState = subState;
    MenuTimer = 0;
}

int NextCharacter(int c, int step) { return (c + step) % CharacterCount; }

// The chosen character large in the middle, the next one to its right, the previous one to
// its left, both small and lower.
void LayOutCarousel(int c) {
    SetPortraitTarget(c, 320, 320, 1.0, 255);
    SetPortraitTarget(NextCharacter(c, 1), 480, 375, 0.6, 255);
    SetPortraitTarget(NextCharacter(c, 2), 160, 375, 0.6, 255);
}

void MoveCharacterCursor(int step, int turn) {
    PortraitTurn = turn;
    CharacterCursor = NextCharacter(CharacterCursor, step);
    LayOutCarousel(CharacterCursor);
    WeaponCursor = 0;
    RequestSound(SoundSelect);
}

void ChooseCharacter() {
    if (MenuKeyPressed(InputLeft)) MoveCharacterCursor(CharacterCount - 1, 0);
    if (MenuKeyPressed(InputRight)) MoveCharacterCursor(1, 1);
    if (MenuKeyPressed(InputShot)) {
        // The chosen portrait steps aside to the left; the weapon list fades in.
        SetSubState(ChoosingWeapon);
        int c = CharacterCursor;
        SetPortraitTarget(c, 116, 320, 1.0, 255);
        SelectPortraits[NextCharacter(c, 1)].TargetAlpha = 0;
        SelectPortraits[NextCharacter(c, 2)].TargetAlpha = 0;
        for (int i = 0; i < WeaponCount; i++) WeaponRows[i].X = 320;
        LayOutWeaponRows();
        WeaponListAlphaTarget = 255;
        RequestSound(SoundOk);
    } else if (MenuKeyPressed(InputBomb)) {
        SetSubState(Cancelled);
        for (SelectPortrait& p : SelectPortraits) p.TargetAlpha = 0;
        if (InRange(Rank, RankCount)) RankPictures[Rank].TargetY = -34;
        RequestSound(SoundBack);
    }
}

// Which sub-state a confirmed weapon leads to; -1 when the Extra stage refuses the pair.
int AfterWeapon() {
    if (PracticeMode != 0) return ChoosingStage;
    if (Rank == OmniverseRank) return ChoosingOpponent;
    if (Rank == ExtraRank && HasNoContinueClear(CharacterCursor, WeaponCursor) != 1) return -1;
    return StartingRun;
}

void ChooseWeapon() {
    if (MenuKeyPressed(InputUp)) {
        WeaponCursor = WeaponCursor == 0 ? WeaponCount - 1 : WeaponCursor - 1;
        LayOutWeaponRows();
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputDown)) {
        WeaponCursor = WeaponCursor == WeaponCount - 1 ? 0 : WeaponCursor + 1;
        LayOutWeaponRows();
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputShot)) {
        int next = AfterWeapon();
        if (next < 0) {
            RequestSound(SoundBack);
        } else {
            SetSubState(next);
            // The stage list has six rows; the opponent list may have left the cursor on
            // row 6 or 7.
            if (next == ChoosingStage && !InRange(StageCursor, PracticeStageCount)) StageCursor = 0;
            for (int i = 0; i < WeaponCount; i++)
                if (i != WeaponCursor) WeaponRows[i].TargetX = 640;
            RequestSound(SoundOk);
        }
    }
    if (MenuKeyPressed(InputBomb)) {
        // Back to the characters: the chosen one returns to the middle, the others fade in.
        SetSubState(ChoosingCharacter);
        if (InRange(CharacterCursor, CharacterCount))
            SelectPortraits[CharacterCursor].TargetX = 320;
        for (SelectPortrait& p : SelectPortraits) p.TargetAlpha = 255;
        for (WeaponRow& row : WeaponRows) row.TargetAlpha = 0;
        WeaponListAlphaTarget = 0;
        RequestSound(SoundBack);
    }
}

void ReturnToRankScreen() {
    MenuTimer += 1;
    if (MenuTimer != LeavingPasses) return;
    if (Rank == ExtraRank)
        EnterExtraRank();
    else if (Rank == OmniverseRank)
        EnterOmniverseRank();
    else
        EnterRankSelect();
}

void StartRunAt(int stage) {
    MenuTimer += 1;
    if (MenuTimer != LeavingPasses) return;
    PlayerCharacter = CharacterCursor;
    Weapon = WeaponCursor;
    Stage = stage;
    GameState = 99;
}

void StartMainOrExtraRun() { StartRunAt(Rank <= 3 ? 0 : 6); }
void StartPracticeRun() { StartRunAt(StageCursor); }
void StartOmniverseRun() { StartRunAt(7); }  // the opponent is StageCursor

struct SubStateStep {
    int subState;
    void (*run)();
};
constexpr SubStateStep SubStateSteps[] = {
    {ChoosingCharacter, ChooseCharacter},   {Cancelled, ReturnToRankScreen},
    {ChoosingWeapon, ChooseWeapon},         {StartingRun, StartMainOrExtraRun},
    {ChoosingStage, PracticeListLogic},     {StartingPractice, StartPracticeRun},
    {ChoosingOpponent, OpponentListLogic},  {StartingOmniverse, StartOmniverseRun},
};

}  // namespace

void LayOutWeaponRows() {
    for (int i = 0; i < WeaponCount; i++) {
        bool chosen = i == WeaponCursor;
        WeaponRows[i].TargetX = chosen ? 250 : 320;
        WeaponRows[i].TargetAlpha = chosen ? 255 : 0;
    }
}

void EnterPlayerSelect() {
    GameState = 12;
    SetSubState(ChoosingCharacter);
    PortraitTurn = 1;
    if (!InRange(CharacterCursor, CharacterCount)) CharacterCursor = 0;
    if (!InRange(WeaponCursor, WeaponCount)) WeaponCursor = 0;

    // The portraits rise into their places from a common line and fade in.
    constexpr double StartX[CharacterCount] = {320, 480, 160};  // chosen, next, previous
    for (int k = 0; k < CharacterCount; k++) {
        SelectPortrait& p = SelectPortraits[NextCharacter(CharacterCursor, k)];
        p.X = StartX[k];
        p.Y = 375;
        p.Alpha = 0;
        p.Scale = PortraitScale(NextCharacter(CharacterCursor, k), 0.8);
    }
    LayOutCarousel(CharacterCursor);

    if (InRange(Rank, RankCount)) {
        RankPictures[Rank].Y = -34;
        RankPictures[Rank].TargetY = 34;
    }
    for (int i = 0; i < WeaponCount; i++) {
        WeaponRows[i].X = 320;
        WeaponRows[i].TargetX = i == WeaponCursor ? 250 : 320;
        WeaponRows[i].Alpha = 0;
        WeaponRows[i].TargetAlpha = 0;
    }
    WeaponListAlpha = 0;
    WeaponListAlphaTarget = 0;
}

void PlayerSelectLogic() {
    DrawRankBadge();
    DrawCharacterBlock();
    DrawWeaponList();
    for (const SubStateStep& step : SubStateSteps) {
        if (step.subState == MenuSubState) {
            step.run();
            break;
        }
    }
    UpdatePortraits();  // over everything else
}

void PlayerSelectScreen() {
    DrawLightShafts();
    UpdateBubbles();
    PlayerSelectLogic();
    int group = MenuSubState / 10;
    const Caption& caption = Captions[InRange(group, CountOf(Captions)) ? group : 0];
    EndMenuPass(caption.hint, caption.title);
}
