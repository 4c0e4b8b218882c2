// A stage's final boss beaten: the clear bonus, then the clear flag and high score.
#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"

void RecordStageClear() {
    Player.ClearBonus = (Stage + Player.Lives + 1) * 1000000;
    Player.Score += Player.ClearBonus;
    Player.ClearBannerTimer = 180;
    // The practice run ends when this banner is over.
    if (PracticeMode != 0) Player.PracticeEndPending = 1;
    if (PracticeMode != 0) return;  // practice pays the bonus but records nothing

    // A clear without continues (2) is never lowered by a later one with continues (1).
    if (int* flag = ClearFlagEntry(Rank, PlayerCharacter, Weapon, Stage))
        if (*flag == 0 || *flag == 1) *flag = Player.ContinuesUsed == 0 ? 2 : 1;
    if (int* best = HiScoreEntry(Rank, PlayerCharacter, Weapon))
        if (Player.Score > *best) *best = Player.Score;
    SaveProgress();
}
