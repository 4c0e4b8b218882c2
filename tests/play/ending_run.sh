#!/usr/bin/env bash
# An ending played as a person would, under the virtual display. Until the final boss is
# built no run reaches an ending, so the game is started through build/ending-launcher,
# which loads everything as the game does and hands a won run of the first character with
# one continue over to the ending as the final boss does (its bad ending: eleven lines, a
# new picture on line 5). Every line is read by a press of Shot, the last starts the fade,
# the staff roll follows and is run through with Skip held, and the game is back on the
# title; closing its window ends it with exit code 0. Screenshots of an ending page and of
# the staff roll go to build/screens/ (ending-page.png, staff-roll.png).
#
# Usage: ending_run.sh <game binary> <build dir>   (the launcher beside it is what is run)
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
game="$build/ending-launcher"
[ -x "$game" ] || fail "no ending launcher at $game"
write_progress 0
start_game 0 1

# The ending picture's light frame across its top edge (the picture spans 80..560 x 100..380).
picture_framed() { [ "$(count_colour "$1" 400x3+120+103 8% 'rgb(198,183,155)')" -ge 300 ]; }
# The white shadow of the text rows under the picture.
rows_written() { [ "$(count_colour "$1" 520x80+57+374 12% white)" -ge 30 ]; }
ending_page() { picture_framed "$1" && rows_written "$1"; }
# The fade darkens the whole screen, the picture's frame first of all.
staff_fading() { ! picture_framed "$1"; }
# A staff picture's wavy line across the middle of the darkened backdrop.
staff_rising() {
  ! picture_framed "$1" && [ "$(count_colour "$1" 640x200+0+140 12% 'rgb(126,189,230)')" -ge 100 ]
}
# Something to see on the dark staff roll: over a thousand pixels brighter than 40 % grey.
staff_not_blank() {
  local lit
  lit=$(convert "$1" -colorspace Gray -threshold 40% -format "%[fx:int(mean*w*h+0.5)]" info:)
  [ "$lit" -ge 1000 ] || fail "$1 looks blank ($lit lit pixels)"
}
# The picture part of two screenshots differs (a new picture, not only new text).
pictures_differ() {
  local changed
  changed=$(compare -metric AE -fuzz 10% -extract 480x270+80+102 "$1" "$2" null: 2>&1 || true)
  [ "${changed%%.*}" -ge 5000 ]
}

# Line 0 shows before any key is pressed.
wait_for 60 "the ending's first page" ending_page
first="$work/first-page.png"
cp "$probe" "$first"

# A line at a time, the screen looked at after each press (the game misses a press now and
# then on a busy machine): line 5 brings the second picture.
second_picture() { ending_page "$1" && pictures_differ "$first" "$1"; }
press_until z "the second picture" second_picture 12
cp "$probe" "$screens/ending-page.png"

# On to line 9, then the fade line: the screen darkens and the staff roll begins. Presses
# after the fade line are let go by.
press_until z "the fade to the staff roll" staff_fading 12
wait_for 60 "a staff picture rising" staff_rising
cp "$probe" "$screens/staff-roll.png"

# Skip held runs the roll ten times as fast, to its end on the title.
alive
xdotool keydown ctrl
title_again() { game_start_lit "$1" && ! picture_framed "$1"; }
wait_for 90 "the title after the staff roll" title_again
xdotool keyup ctrl

not_blank "$screens/ending-page.png"
staff_not_blank "$screens/staff-roll.png"
close_game
echo "$play_name: an ending read to its fade, the staff roll skipped through to the title, exit code 0; screenshots in $screens: ending-page.png staff-roll.png"
