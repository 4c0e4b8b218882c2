// The ways out of the in-play menus: back to the title, a restart, a continue or a retry,
// and what they record on the way.
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/loop/run.h"
#include "core/save_data.h"
#include "frontend/frontend.h"
#include "frontend/play_menus.h"

namespace {

constexpr int SpellCardPhase = 2;

int OptionCount() { return Player.Power / 100; }

}  // namespace

void CountAttemptIfInCard() {
    if (BossState.PhaseKind != SpellCardPhase) return;
    int* stats = CardStatsEntry(Rank, PlayerCharacter, Weapon, BossState.SpellNumber);
    if (stats != nullptr) CountUp(&stats[0]);
}

void LeavePlayForTitle() {
    GameState = 10;
    GoToTitle();
    InitTitleBackground();
}

void RestartRun() { StartGame(0); }

void ContinueRun() {
    StartGame(1);
    Player.ContinuesUsed += 1;
    int options = OptionCount();
    Player.Power = Stage == 0 ? 200 : 400;
    Player.Lives = Stage == 6 ? 2 : 4;
    Player.Bombs = Player.Lives;
    // The options that the extra power brings are placed as at any rise of the power level,
    // instead of being left stacked on the player.
    if (OptionCount() > options) ArrangeOptions(options, OptionCount());
}

void RetryRun() {
    StartGame(0);
    Player.ContinuesUsed += 1;
}

void RecordGameOverScore() {
    int* best = HiScoreEntry(Rank, PlayerCharacter, Weapon);
    if (best != nullptr && Player.Score > *best) *best = Player.Score;
    SaveProgress();
}
