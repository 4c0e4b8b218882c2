#!/usr/bin/env bash
# The Omniverse challenge played as a person would: the real game under a virtual display,
# driven by key presses from the title's Omniverse Start through the selection to the fourth
# opponent, then back through the title to the seventh and to the last one; screenshots of
# the fourth's card (its six orbs coming out), of the menu that ends that battle, of the
# seventh's survival card for the first character (white lines crossing the field) and of the
# last opponent's card (the white orb and its opening volley) go to build/screens/.
#
# The player's profile has cleared the main game at Lunatic and the Extra stage, both without
# a continue, which unlocks the Extra and the Omniverse Start. The player neither shoots nor dodges: one hit ends a battle at once (the run-lost
# menu), and a player who lives through the card sees the end menu after it; both open with
# the cursor on Retry.
#
# Usage: omniverse_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
write_progress 0 "$(clear_flag 3 0 0 5)" "$(clear_flag 4 0 0 6)"
start_game

omniverse_start_lit() { title_item_lit "$1" 2; }
title_shown() { game_start_lit "$1" || omniverse_start_lit "$1"; }
# The first item of a menu that ends the battle ("retry") under the cursor, where the play
# menus put it.
end_menu_open() { [ "$(count_colour "$1" 300x36+95+296 4% 'rgb(255,255,140)')" -ge 40 ]; }
# Its second item (back to the title) lit, one row lower, and the first no longer.
end_menu_second_lit() {
  [ "$(count_colour "$1" 300x36+95+336 4% 'rgb(255,255,140)')" -ge 40 ] && ! end_menu_open "$1"
}
# The menu's dark red shade gone from the screen (its items' pale yellow is no sign: the
# title's light shafts show as much of it there): blue comes back, from under 5 % of full to
# some 40 % on the title.
end_menu_gone() { [ "$(convert "$1" -format '%[fx:int(mean.b*1000)]' info:)" -ge 200 ]; }
# From the end menu back to the title: the menu takes no key while it is still opening, so
# the script lets it settle for 1.5 s of the game's time, then presses Down until the second
# item is lit, and Shot until the menu has gone (Shot again on the title would start a
# battle, so each press is given 30 s of the game's time to show).
end_menu_to_title() {
  play_for 1.5
  tap_until Down "the end menu's second item" end_menu_second_lit
  tap_until z "the end menu to close" end_menu_gone 30
}

# The opponent list: row $2 (0 the first) lit in yellow.
opponent_lit() { [ "$(count_colour "$1" 160x30+320+$((175 + 32 * $2)) 3% 'rgb(254,254,0)')" -ge 100 ]; }
lit_opponent() {
  local row
  for row in 0 1 2 3 4 5 6 7; do
    if opponent_lit "$1" "$row"; then echo "$row"; return 0; fi
  done
  return 1
}
opponent_list_shown() { lit_opponent "$1" >/dev/null; }

# From Omniverse Start lit on the title: the first character and its first weapon, then down
# the opponent list to row $1 (0 the first), each step checked (the list takes no key while
# it opens), and the battle ($2 names it) on the screen.
choose_opponent() {
  local target=$1 what=$2 row
  first_character_chosen "the opponent list" opponent_list_shown
  row=$(lit_opponent "$probe")
  [ "$row" -ge "$target" ] || move_cursor Down "opponent" opponent_lit $(seq $((row + 1)) "$target")
  tap_until z "$what" in_play
}

# The screenshot just taken kept as $2, then screenshots for $1 seconds more of the game's
# time, each that passes the test $3 kept in its place: the last one before a hit (which
# tints the screen red and hides what the test looks for).
keep_last() {
  local seconds=$1 shot=$2 test=$3 frames clock_from clock_last clock_moved clock_began
  cp "$probe" "$shot"
  to_frames frames "$seconds"
  clock_start
  until clock_ran "$frames" "the screenshots of $(basename "$shot")"; do
    alive
    shoot "$probe"
    if "$test" "$probe"; then cp "$probe" "$shot"; fi
  done
}

wait_for 120 "the title menu" game_start_lit
press_until Down "Omniverse Start lit" omniverse_start_lit 16
choose_opponent 3 "the battle"

wait_for 30 "the card" boss_attacking
card="$screens/omniverse-card.png"
# Three more seconds while the orbs come out; the last screenshot that still shows the
# health bar is kept.
keep_last 3 "$card" boss_attacking
wait_for 100 "the menu that ends the battle" end_menu_open
menu="$screens/omniverse-end-menu.png"
cp "$probe" "$menu"

# ---- the seventh opponent (opponent 6) ----
# Its cards are survival cards: the health bar is a stub of a few pixels. The first
# character's card sends white lines across the field from its frame 160, and bullets are
# born where they cross.
survival_card_running() { local n; n=$(bar_length "$1"); [ "$n" -ge 1 ] && [ "$n" -lt 20 ]; }
white_lines() { count_colour "$1" 384x448+32+16 1% 'rgb(255,255,255)'; }
lines_shown() { survival_card_running "$1" && [ "$(white_lines "$1")" -ge 300 ]; }

end_menu_to_title
wait_for 60 "the title menu" title_shown
press_until Down "Omniverse Start lit" omniverse_start_lit 16
choose_opponent 6 "the seventh opponent's battle"
wait_for 30 "its survival card" survival_card_running
# The lines come in from the card's frame 160, the first crossing at 260; how many are on
# the field at a given moment, and when the player is first hit, depend on the timing, so
# the screenshot kept is the last one of four seconds from their first showing that shows
# them (and no hit).
wait_for 20 "the white lines" lines_shown
lines="$screens/omniverse-opponent6-lines.png"
keep_last 4 "$lines" lines_shown
# The player neither shoots nor dodges: the aimed bullets from the crossings end the battle.
wait_for 100 "the menu that ends the seventh opponent's battle" end_menu_open

# Back to the title (the menu's second item) and on to the last opponent; the selection keeps
# the seventh opponent and the first character, so one more step down the list. Its card
# for the first character is a survival card (no health bar): its name is shown, and some
# two seconds in the boss leaves the white orb behind with a volley from five points.
end_menu_to_title
wait_for 30 "the title menu again" omniverse_start_lit
choose_opponent 7 "the last battle"
wait_for 30 "the last opponent's card" card_shown
# Four seconds; the last screenshot before the volley hits the player (who does not dodge)
# is kept.
last="$screens/omniverse-last-card.png"
keep_last 4 "$last" in_play

alive
for shot in "$card" "$menu" "$lines" "$last"; do not_blank "$shot"; done
boss_attacking "$card" || fail "the card screenshot shows no health bar"
survival_card_running "$lines" || fail "the seventh opponent's screenshot shows no survival card"
[ "$(white_lines "$lines")" -ge 300 ] || fail "the seventh opponent's screenshot shows no white lines"
echo "omniverse_run: screenshots in $screens: $(basename "$card") $(basename "$menu") $(basename "$lines") $(basename "$last")"
