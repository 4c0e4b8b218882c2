#!/usr/bin/env bash
# Stage 4 played as a person would, under the virtual display, in three short practice runs
# at Normal with the Matchless option on, each started by build/stage-part-launcher at a
# part of the stage as the part before would hand over, so the run never plays minutes of
# road to reach the boss: the first road section (a road wave in the tunnel, the gate
# guardians' bullets gliding to where the player was), the mid-boss (her spray from the
# drifting centre), and the boss, through her talk and first ordinary attack (shot at) and
# the first air-bubble interlude (the player waits where the bubble closes in) into her first
# card, fought inside the bubble. Screenshots go to build/screens/ and the script stops as
# soon as the last is taken. Its waits are in the game's time (lib.sh): the first attack
# lasts its 40 s of the game's time however many frames a second the machine makes.
#
# Usage: stage4_run.sh <game binary> <build dir>   (the launcher beside it is what is run)
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
game="$build/stage-part-launcher"
[ -x "$game" ] || fail "no stage-part launcher at $game"
write_progress 1

# The boss's health bar (bar_length) full, or gone.
bar_full() { [ "$(bar_length "$1")" -ge 280 ]; }
bar_gone() { [ "$(bar_length "$1")" -lt 20 ]; }

# One run from a part: the game started there, then closed with its window.
next_run() {
  [ -z "$game_pid" ] || close_game
  stop_display
  start_game 4 "$1" 1
  wait_for 30 "the practice run" in_play
}

start=$SECONDS

# The first road section: the gate guardians glide out and fire.
next_run 0
xdotool keydown z
play_for 7
road="$screens/stage4-road-wave.png"
shoot "$road"
xdotool keyup z

# The mid-boss: her talk skipped, then her spray from the centre.
next_run 1
xdotool keydown Control_L keydown z
wait_for 40 "the mid-boss's attack" bar_full
play_for 4
midboss="$screens/stage4-mid-boss.png"
shoot "$midboss"
xdotool keyup z keyup Control_L

# The boss: her talk skipped, her first ordinary attack shot at from below her; when its bar
# is gone the interlude lays the bubble about the player's starting place, and the card
# starts once it has closed in.
next_run 3
xdotool keydown Control_L keydown z
wait_for 40 "the boss's first attack" bar_full
# Her first attack's timer runs 40 s of the game's time.
clock_start
wait_for 60 "the end of the first attack" bar_gone
echo "$play_name: the boss's first attack ended after $(clock_told)"
xdotool keyup z
# Toward the bubble's centre (192, 284 on the field drawn from 32, 16), wherever she stands,
# until the card starts.
steer 224 300 90 "the first card after the bubble closed in" bar_full
play_for 3
bubbles="$screens/stage4-bubble-fight.png"
shoot "$bubbles"
xdotool keyup Control_L
close_game

for shot in "$road" "$midboss" "$bubbles"; do not_blank "$shot"; done
boss_attacking "$midboss" || fail "the mid-boss screenshot shows no attack"
boss_attacking "$bubbles" || fail "the bubble-fight screenshot shows no attack"
echo "stage4_run: screenshots in $screens after $((SECONDS - start)) s: $(basename "$road") $(basename "$midboss") $(basename "$bubbles")"
