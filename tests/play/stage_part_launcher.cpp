// The real game started into a practice run of a stage at one of its later parts, for the
// played-through stage scripts that must not spend minutes on the roads before the boss:
// the start-up and the loading pass as the game makes them, then a practice run of the
// first character and weapon at the Rank, started as the practice menu starts it, with the
// stage part set as the part before it hands over, and the main loop from there on.
//
// Usage: stage-part-launcher <stage 0..6> <part 0..3> <rank 0..3>
#include <cstdio>
#include <cstdlib>

#include "core/game_state.h"
#include "core/loop/run.h"
#include "launcher_start.h"

namespace {

int StageAsked = 0;
int PartAsked = 0;
int RankAsked = 0;

void EnterPart() {
    Rank = RankAsked;
    PlayerCharacter = 0;
    Weapon = 0;
    PracticeMode = 1;
    Stage = StageAsked;
    StartGame(1);
    // As the part before hands over: the next call of the part's script sees frame 1.
    StagePart = PartAsked;
    BossPhase = 0;
    StageFrame = 0;
    GameState = 100;
}

}  // namespace

int main(int argc, char** argv) {
    StageAsked = argc > 1 ? std::atoi(argv[1]) : 0;
    PartAsked = argc > 2 ? std::atoi(argv[2]) : 0;
    RankAsked = argc > 3 ? std::atoi(argv[3]) : 0;
    if (StageAsked < 0 || StageAsked > 6 || PartAsked < 0 || PartAsked > 3 || RankAsked < 0 ||
        RankAsked > 3) {
        std::fprintf(stderr, "stage-part-launcher: stage 0..6, part 0..3 and rank 0..3, please\n");
        return 2;
    }
    return LaunchGame(EnterPart);
}
