#!/usr/bin/env bash
# Stage 0 played as a person would: the real game under a virtual display, driven by key
# presses through the title menu into a practice run of Stage 0 at Hard, moving and shooting
# through the first road wave; the mid-boss's first attack and her spell card (at Hard her
# second attack) are reached at full speed (build/stage-launcher) and played a few seconds
# each. Screenshots of the three go to build/screens/.
#
# The player's profile has cleared Stage 0 at Hard (so it may be practised) and has the
# Matchless option on, as a player would have set it: keys pressed blind cannot dodge.
#
# Usage: stage0_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
# Hard, the first character and weapon, Stage 0: cleared; Matchless on.
write_progress 1 "$(clear_flag 2 0 0 0)"
start_stage_game 1:1 1:2
practice_at_hard 0 0
shoot_road "$screens/stage0-road-wave.png" 10
shoot_attack 1 "$screens/stage0-mid-boss.png"
shoot_attack 2 "$screens/stage0-spell-card.png" card
end_stage_run
