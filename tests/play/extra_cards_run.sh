#!/usr/bin/env bash
# Two of the Extra boss's survival cards played as a person would, under the virtual
# display. Reaching her sixteenth phase through the whole Extra stage would take many
# minutes, so the game is started through build/extra-card-launcher, which loads everything
# as the game does and starts a practice run at her boss part in the given phase, with
# Matchless on. The boss has left the field, so the player only dodges to and fro (her
# orange shots would look like the rain); a screenshot of each card goes to build/screens/
# (extra-card-143.png: the orange rain well down the field, above the player; extra-card-146.png:
# the white rings leaving the centre), each the first that shows its card's bullets and
# checked not blank, and closing the window ends the game with exit code 0.
#
# Usage: extra_cards_run.sh <game binary> <build dir>   (the launcher beside it is what is run)
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
game="$build/extra-card-launcher"
[ -x "$game" ] || fail "no Extra card launcher at $game"
write_progress 1

orange_rain() { [ "$(count_colour "$1" 384x100+32+250 12% 'rgb(255,127,0)')" -ge 100 ]; }
# Well left of the centre: the rings on their way out, clear of the card's name.
white_rings() { [ "$(count_colour "$1" 120x300+40+90 10% 'rgb(254,254,254)')" -ge 200 ]; }

# Left, then right, 0.6 s of the game's time each, without shooting.
dodge() {
  alive
  xdotool keydown Left
  play_for 0.6
  xdotool keyup Left keydown Right
  play_for 0.6
  xdotool keyup Right
}

play_card() {
  local phase=$1 character=$2 name=$3 test=$4 what=$5
  start_game "$phase" "$character"
  dodge
  wait_for 60 "$what" "$test"
  cp "$probe" "$screens/$name.png"  # the screenshot that showed it
  not_blank "$screens/$name.png"
  close_game
  stop_display
}

play_card 16 0 extra-card-143 orange_rain "card 143's orange rain"
play_card 17 0 extra-card-146 white_rings "card 146's white rings"
echo "$play_name: both cards played; screenshots in $screens"
