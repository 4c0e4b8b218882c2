#!/usr/bin/env bash
# Stage 5 played as a person would: the real game under a virtual display, in two short runs
# started by build/stage-launcher straight into a practice run of Stage 5 at Lunatic with the
# first character and weapon, driven by key presses. The first moves and shoots through the
# road's guard, then is carried at full speed to the returning guardian's card (she comes only
# at Lunatic) and played a few seconds. The second starts at the final boss's part, as the
# mid-bosses hand over, and is carried at full speed to her first card, then on to her card
# for the first character (the tilting ring), each played a few seconds. Screenshots of the
# four go to build/screens/ and the script stops as soon as the last is taken.
#
# The player's profile has cleared Stage 5 at Lunatic with the first character and weapon and
# has the Matchless option on, as a player would have set it: keys pressed blind cannot dodge.
#
# Usage: stage5_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
write_progress 1 "$(clear_flag 3 0 0 5)"

# The road, then the returning guardian's one card, the mid-boss part's first attack.
start_stage_game --practice 5 3 0 0 1:1
practice_started
shoot_road "$screens/stage5-road-wave.png" 12
shoot_attack 1 "$screens/stage5-mid-boss.png" card
end_stage_run

# The final boss: her part's second attack (her first card) and eighth (the character card),
# on a display of its own.
stop_display
start_stage_game --practice 5 3 0 0 --part 3 3:2 3:8
practice_started
shoot_attack 1 "$screens/stage5-boss-card.png" card
shoot_attack 2 "$screens/stage5-boss-character-card.png" card
end_stage_run
