#!/usr/bin/env bash
# Stage 2 played as a person would: the real game under a virtual display, started by
# build/stage-launcher straight into a practice run of Stage 2 at Hard with the first
# character and weapon (the practice list's third row), driven by key presses: moving and
# shooting through the first road wave. The mid-boss's first attack and the boss's first two
# spell cards are reached at full speed and played a few seconds each. Screenshots of the
# four go to build/screens/.
#
# The player's profile has cleared Stage 2 at Hard with the first character and weapon and
# has the Matchless option on, as a player would have set it: keys pressed blind cannot dodge.
#
# Usage: stage2_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
write_progress 1 "$(clear_flag 2 0 0 2)"
# The mid-boss's first attack; the boss's first card (her second attack) and her second (her
# fourth).
start_stage_game --practice 2 2 0 0 1:1 3:2 3:4
practice_started
shoot_road "$screens/stage2-road-wave.png" 12
shoot_attack 1 "$screens/stage2-mid-boss.png"
shoot_attack 2 "$screens/stage2-spell-card.png" card
shoot_attack 3 "$screens/stage2-second-card.png" card
end_stage_run
