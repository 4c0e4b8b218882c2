#!/usr/bin/env bash
# The Extra stage played as a person would: the real game under a virtual display, driven by
# key presses from the title's Extra Start through the selection into the run; a screenshot
# of a road wave (the gate guardians' rings over the layered background) goes to
# build/screens/. The mid-boss comes after some two minutes of road, so the script then
# starts the game again straight into her part (extra-launcher, as road section A hands
# over) and takes a screenshot of her first card once the blue cannonball has burst against
# a wall. It stops as soon as it has its screenshots.
#
# The player's profile has cleared the main game at Lunatic without a continue with the
# first character and weapon, which unlocks the Extra Start for that pair.
#
# Usage: stage6_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
write_progress 1 "$(clear_flag 3 0 0 5)"
start_game

extra_start_lit() { title_item_lit "$1" 1; }

wait_for 120 "the title menu" game_start_lit
tap_until Down "Extra Start lit" extra_start_lit
first_character_chosen "the Extra run" in_play

# The guardians come at frame 30 and fire their first rings about two seconds later.
play_for 5
sweep
road="$screens/stage6-road-wave.png"
shoot "$road"
alive
not_blank "$road"
close_game
stop_display

# The mid-boss, from the hand-over of road section A: her entrance, then her first card.
game="$build/extra-launcher"
start_game
wait_for 60 "the mid-boss's first card" boss_attacking
# Frame 200 of the card sends the cannonball; it bursts at the wall a second or so later.
play_for 4
midboss="$screens/stage6-mid-boss.png"
shoot "$midboss"
alive
not_blank "$midboss"
boss_attacking "$midboss" || fail "the mid-boss screenshot shows no card"
close_game
echo "stage6_run: screenshots in $screens: $(basename "$road") $(basename "$midboss")"
