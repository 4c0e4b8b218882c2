// The real game started straight into one phase of the Extra boss's fight, for the played
// script of her survival cards: the start-up and the loading pass as the game makes them,
// then a practice run of the Extra stage at its boss part, the boss at her place above the
// field as the phase before leaves her, and the main loop from there on. Reaching her later
// phases through the whole stage would take many minutes of play.
//
// Usage: extra-card-launcher <phase 0..25> <character 0..2>
#include <cstdio>
#include <cstdlib>

#include "core/enemies.h"
#include "core/game_state.h"
#include "launcher_start.h"
#include "support/extra_boss_entry.h"

namespace {

int Phase = 16;
int Character = 0;

void EnterPhase() {
    PracticeMode = 1;
    testsupport::StartExtraRunAtBossPhase(Character, Phase, 0);
    StartBossCircle();
}

}  // namespace

int main(int argc, char** argv) {
    Phase = argc > 1 ? std::atoi(argv[1]) : 16;
    Character = argc > 2 ? std::atoi(argv[2]) : 0;
    if (Phase < 0 || Phase > 25 || Character < 0 || Character > 2) {
        std::fprintf(stderr, "extra-card-launcher: phase 0..25 and character 0..2, please\n");
        return 2;
    }
    return LaunchGame(EnterPhase);
}
