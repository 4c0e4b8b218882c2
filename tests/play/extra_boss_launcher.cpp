// The real game started straight into the Extra boss's fight, for the played-through Extra
// boss script: the start-up and the loading pass as the game makes them, then an Extra run
// of the given character put into the boss's part at the given phase, with the boss on the
// field where its opening talk leaves it, and the main loop from there on.
//
// Usage: extra-boss-launcher <character 0..2> <phase 1..25>
#include <cstdio>
#include <cstdlib>

#include "core/sound.h"
#include "launcher_start.h"
#include "support/extra_boss_entry.h"

namespace {

int Character = 0;
int Phase = 1;

void EnterPhase() {
    if (Enemy* boss = testsupport::StartExtraRunAtBossPhase(Character, Phase, 1)) {
        boss->Pattern = 14;
        boss->RealArg[0] = 192;
        boss->RealArg[1] = 80;
    }
    PlayBgm(14, 1);
}

}  // namespace

int main(int argc, char** argv) {
    Character = argc > 1 ? std::atoi(argv[1]) : 0;
    Phase = argc > 2 ? std::atoi(argv[2]) : 1;
    if (Character < 0 || Character > 2 || Phase < 1 || Phase > 25) {
        std::fprintf(stderr, "extra-boss-launcher: character 0..2 and phase 1..25, please\n");
        return 2;
    }
    return LaunchGame(EnterPhase);
}
