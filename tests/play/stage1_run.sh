#!/usr/bin/env bash
# Stage 1 played as a person would: the real game under a virtual display, started by
# build/stage-launcher straight into a practice run of Stage 1 at Hard with the first
# character's homing weapon (the practice list's second row, as Stage 0's script reaches its
# first through the menus), driven by key presses: moving and shooting through the first road
# wave over the movie background. The mid-boss's first attack and the boss's first two spell
# cards are reached at full speed and played a few seconds each. Screenshots of the four go
# to build/screens/.
#
# The player's profile has cleared Stages 0 and 1 at Hard with that weapon and has the
# Matchless option on: keys pressed blind cannot dodge.
#
# Usage: stage1_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
# Hard, the first character's second weapon, Stages 0 and 1: cleared; Matchless on.
write_progress 1 "$(clear_flag 2 0 1 0)" "$(clear_flag 2 0 1 1)"
# The mid-boss's first attack; the boss's first card (her second attack) and her second (her
# fourth).
start_stage_game --practice 1 2 0 1 1:1 3:2 3:4
practice_started
shoot_road "$screens/stage1-road-wave.png" 8
shoot_attack 1 "$screens/stage1-mid-boss.png"
shoot_attack 2 "$screens/stage1-boss-card-1.png" card
shoot_attack 3 "$screens/stage1-boss-card-2.png" card
end_stage_run
