#!/usr/bin/env bash
# Stage 5 played as a person would: the real game under a virtual display, started by
# build/stage-launcher straight into a practice run of Stage 5 at Lunatic with the first
# character and weapon, driven by key presses: moving and shooting through the road's guard,
# then carried at full speed to the returning guardian's card (she comes only at Lunatic)
# and played a few seconds. Screenshots of the two go to build/screens/.
#
# The player's profile has cleared Stage 5 at Lunatic with the first character and weapon and
# has the Matchless option on, as a player would have set it: keys pressed blind cannot dodge.
#
# Usage: stage5_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
write_progress 1 "$(clear_flag 3 0 0 5)"
# The returning guardian's one card, the mid-boss part's first attack.
start_stage_game --practice 5 3 0 0 1:1
practice_started
shoot_road "$screens/stage5-road-wave.png" 12
shoot_attack 1 "$screens/stage5-mid-boss.png" card
end_stage_run
