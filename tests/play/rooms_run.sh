#!/usr/bin/env bash
# The three title rooms played as a person would, with the keyboard alone: the music room
# (a track started, the panel naming it), the key configuration (a capture started and given
# up with X, since there is no joypad, then left), and the option screen (the music volume
# lowered from 100 to 80 and kept with Quit). The progress file must then hold 80, and after
# the game is closed and started again in the same folder the option screen must show the
# same value. Screenshots of the three rooms go to build/screens/ (music_room.png,
# key_config.png, option.png, option_restarted.png).
#
# Every press is checked by what it does, and made again if the game never saw it (on a busy
# machine a key can go down and up within one slow frame). Cursors move a row at a time, each
# press until the next row is lit, which it never is before the press, so a press that was
# taken is not made twice. What the screen cannot tell apart (a volume of 95 from 90) the
# progress file can.
#
# Usage: rooms_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
write_progress 0
start_game

# The green hint under a room's name, added to the blue backdrop (full green, less blue than
# a bubble's rim): pixels of it in the part $2 of screenshot $1.
hint_pixels() {
  convert "$1" -crop "$2" +repage -fx '(g > 0.9 && g - b > 0.2) ? 1 : 0' \
    -format "%[fx:int(mean*w*h+0.5)]" info:
}
# Any room's hint begun at the top left, where the title has none: a room's rows, lit or
# white, may fall where a lit title item would be, and the title's pictures may drift over
# where a room's value would be.
room_hint() { [ "$(hint_pixels "$1" 100x26+20+30)" -ge 100 ]; }
# The title with item $item lit, no room over it.
title_item() { title_item_lit "$1" "$item" && ! room_hint "$1"; }

lit_row_colour='rgb(255,255,128)'
# Row $2 of the music room's ten (0 at the top) under the cursor.
music_row_lit() { [ "$(count_colour "$1" "300x20+56+$((98 + 20 * $2))" 4% "$lit_row_colour")" -ge 40 ]; }
# The music room's first row under the cursor.
music_room_shown() { room_hint "$1" && music_row_lit "$1" 0; }
# The key configuration and the option screen draw their values in one column, one row
# every 38 pixels: row $2's value lit.
value_row_lit() { [ "$(count_colour "$1" "80x34+330+$((88 + 38 * $2))" 6% "$lit_row_colour")" -ge 40 ]; }
# The lit button number of the key configuration's first row (Left).
key_config_shown() { room_hint "$1" && value_row_lit "$1" 0; }
# The lit music volume of the option screen.
option_shown() { room_hint "$1" && value_row_lit "$1" 0; }
volume_pixels() { count_colour "$1" 80x34+330+88 6% "$lit_row_colour"; }
# Row $2 of the option screen lit: one of its four values, or (row 4) Quit in white below them.
option_row_lit() {
  if [ "$2" -lt 4 ]; then
    value_row_lit "$1" "$2"
  else
    [ "$(count_colour "$1" 80x34+280+240 4% 'rgb(255,255,255)')" -ge 60 ]
  fi
}
option_quit_lit() { room_hint "$1" && option_row_lit "$1" 4; }
# The panel's white title line.
panel_pixels() { count_colour "$1" 400x22+64+322 3% 'rgb(255,255,255)'; }
# The line is a note and the title, 16 pixels a character from x 68: the title's theme (seven
# characters) ends at x 196, No. 13's (ten) at 244, No. 15's (four) at 148. White in the
# line from $2 to 248.
panel_pixels_from() { count_colour "$1" "$((248 - $2))x22+$2+322" 3% 'rgb(255,255,255)'; }
no13_named() { [ "$(panel_pixels_from "$1" 200)" -ge 25 ]; }
no15_named() { [ "$(panel_pixels_from "$1" 68)" -ge 25 ] && [ "$(panel_pixels_from "$1" 152)" -lt 25 ]; }
# The key configuration's hint "変更する入力を選択" reaches past the end of "パッドを入力",
# which a capture shows instead.
choosing_hint() { [ "$(hint_pixels "$1" 50x26+166+30)" -ge 40 ]; }
capturing() { key_config_shown "$1" && ! choosing_hint "$1"; }
# The title's cursor moved down through the items given, each lit in turn (Down passes over
# the locked items); item is the last.
to_title_item() {
  move_cursor Down "title item" title_item_lit "$@"
  item=$cursor_row
}
# Two pixel counts of one text agree within a tenth.
near() { [ $(($1 * 10)) -ge $(($2 * 9)) ] && [ $(($1 * 9)) -le $(($2 * 10)) ]; }
# The music volume kept in the progress file (the 11th value: 9 bindings, Matchless, BGM).
saved_bgm_volume() { od -An -t d4 -j 40 -N 4 "$work/ob_sorimbado01.dat" | tr -d ' '; }
# On the option screen's music volume row: Left pressed $1 times, each lowering it by 5, then
# the screenshot of the room with the volume lit. Only the progress file, after Quit, tells
# whether a press was lost.
lower_volume() {
  local i
  for ((i = 0; i < $1; i++)); do tap Left; done
  shoot "$probe"
  at_80=$(volume_pixels "$probe")
  cp "$probe" "$screens/option.png"
}

wait_for 60 "the title menu" game_start_lit

# The music room: Down from Game Start passes the locked items to Practice, then Music Room.
to_title_item 3 4
tap_until z "the music room" music_room_shown
# Up round the bottom of the list to row No. 13 (the final boss's theme, a long title), started;
# then down to No. 15 (the Extra boss's, a short title), started: the panel follows what plays.
# Up from No. 1 comes round to No. 17 on the last of the ten rows, the list scrolled to No. 8.
# Shot again on a track only starts it again from the top.
move_cursor Up "music room row" music_row_lit 9 8 7 6 5
tap_until z "the panel to name No. 13" no13_named
panel_long=$(panel_pixels "$probe")
move_cursor Down "music room row" music_row_lit 6 7
tap_until z "the panel to name No. 15" no15_named
panel_short=$(panel_pixels "$probe")
echo "$play_name: the panel's title line has $panel_long white pixels for No. 13, $panel_short for No. 15"
near "$panel_short" "$panel_long" && fail "the panel did not change with the track ($panel_long, $panel_short white pixels)"
cp "$probe" "$screens/music_room.png"
tap_until x "the title after the music room" title_item

# The key configuration: a capture of Left started and given up with X, then X again leaves.
# Shot is no button to a capture under way, so a second Shot there changes nothing.
to_title_item 5
tap_until z "the key configuration" key_config_shown
cp "$probe" "$screens/key_config.png"
tap_until z "the capture of Left (its hint)" capturing
tap_until x "the capture given up (the hint to choose an input)" choosing_hint
key_config_shown "$probe" || fail "the key configuration is gone after the capture was given up"
tap_until x "the title after the key configuration" title_item

# The option screen: the music volume from 100 down to 80, then Quit (four rows down). Shot
# on the volume's row does nothing.
to_title_item 6
tap_until z "the option screen" option_shown
at_100=$(volume_pixels "$probe")
lower_volume 4
echo "$play_name: the music volume's digits have $at_100 lit pixels at 100, $at_80 at 80"
near "$at_80" "$at_100" && fail "the volume shown did not change ($at_100, $at_80 pixels)"
move_cursor Down "option row" option_row_lit 1 2 3 4
tap_until z "the title after the option screen" title_item
# A lost Left shows only in what the game kept: it is made up on the way in again (the
# cursor still on Quit), and the room's screenshot taken again; three times at most.
for _ in 1 2 3; do
  volume=$(saved_bgm_volume)
  [ "$volume" = 80 ] && break
  echo "$play_name: the progress file holds music volume $volume after Quit; lowering it again"
  [ "$volume" -gt 80 ] && [ $((volume % 5)) = 0 ] || fail "the progress file holds music volume $volume"
  tap_until z "the option screen again, Quit lit" option_quit_lit
  move_cursor Down "option row" option_row_lit 0
  lower_volume $(((volume - 80) / 5))
  echo "$play_name: the music volume's digits have $at_80 lit pixels now"
  move_cursor Up "option row" option_row_lit 4
  tap_until z "the title after the option screen" title_item
done
[ "$(saved_bgm_volume)" = 80 ] || fail "the progress file holds music volume $(saved_bgm_volume), not 80"

# Closed and started again in the same folder: the option screen shows 80 again.
close_game
stop_display
start_game
wait_for 60 "the title menu after the restart" game_start_lit
to_title_item 3 4 5 6
tap_until z "the option screen after the restart" option_shown
# The bubbles drifting over the digits move their count by a tenth or more from one shot to
# the next, so the digits must read nearer the 80's count than the 100's (about a quarter apart),
# within 10 s of the screen showing.
reads_as_80() {
  local n
  n=$(volume_pixels "$1")
  [ $(((n - at_80) * (n - at_80))) -lt $(((n - at_100) * (n - at_100))) ]
}
wait_for 10 "the music volume to read as 80 ($at_80 lit pixels, 100 had $at_100) after the restart" reads_as_80
again=$(volume_pixels "$probe")
cp "$probe" "$screens/option_restarted.png"
echo "$play_name: after the restart $again lit pixels"
grep -q "out of range" "$work/game.log" && fail "the saved options came back out of range: $(cat "$work/game.log")"
tap_until x "the title at the end" title_item

for shot in music_room key_config option option_restarted; do not_blank "$screens/$shot.png"; done
close_game
echo "$play_name: a track started, a capture given up, the music volume kept at 80 across a restart; screenshots in $screens: music_room.png key_config.png option.png option_restarted.png"
