#!/usr/bin/env bash
# The three title rooms played as a person would, with the keyboard alone: the music room
# (a track started, the panel naming it), the key configuration (a capture started and given
# up with X, since there is no joypad, then left), and the option screen (the music volume
# lowered from 100 to 80 and kept with Quit). The progress file must then hold 80, and after
# the game is closed and started again in the same folder the option screen must show the
# same value. Screenshots of the three rooms go to build/screens/ (music_room.png,
# key_config.png, option.png, option_restarted.png).
#
# Usage: rooms_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
write_progress 0
start_game

lit_row_colour='rgb(255,255,128)'
# The music room's first row under the cursor.
music_room_shown() { [ "$(count_colour "$1" 300x20+56+98 4% "$lit_row_colour")" -ge 40 ]; }
# The lit button number of the key configuration's first row (Left).
key_config_shown() { [ "$(count_colour "$1" 80x34+330+88 6% "$lit_row_colour")" -ge 40 ]; }
# The lit music volume of the option screen.
option_shown() { [ "$(count_colour "$1" 80x34+330+88 6% "$lit_row_colour")" -ge 40 ]; }
volume_pixels() { count_colour "$1" 80x34+330+88 6% "$lit_row_colour"; }
# The panel's white title line.
panel_pixels() { count_colour "$1" 400x22+64+322 3% 'rgb(255,255,255)'; }
title_item() { title_item_lit "$1" "$item"; }
# The title with item $item lit, reached from the title's first item by Down.
to_title_item() {
  local i
  for ((i = 0; i < $1; i++)); do tap Down; done
  item=$2
  wait_for 10 "title item $2" title_item
}
# Two pixel counts of one text agree within a tenth.
near() { [ $(($1 * 10)) -ge $(($2 * 9)) ] && [ $(($1 * 9)) -le $(($2 * 10)) ]; }
# The music volume kept in the progress file (the 11th value: 9 bindings, Matchless, BGM).
saved_bgm_volume() { od -An -t d4 -j 40 -N 4 "$work/ob_sorimbado01.dat" | tr -d ' '; }

wait_for 60 "the title menu" game_start_lit

# The music room: Down from Game Start passes the locked items to Practice, then Music Room.
to_title_item 2 4
tap z
wait_for 20 "the music room" music_room_shown
# Up round the bottom of the list to row No. 13 (the final boss's theme, a long title), started;
# then down to No. 15 (the Extra boss's, a short title), started: the panel follows what plays.
for _ in 1 2 3 4 5; do tap Up; done
tap z
sleep 0.5
shoot "$probe"
panel_long=$(panel_pixels "$probe")
tap Down
tap Down
tap z
sleep 0.5
shoot "$probe"
panel_short=$(panel_pixels "$probe")
echo "$play_name: the panel's title line has $panel_long white pixels for No. 13, $panel_short for No. 15"
near "$panel_short" "$panel_long" && fail "the panel did not change with the track ($panel_long, $panel_short white pixels)"
cp "$probe" "$screens/music_room.png"
tap x
item=4
wait_for 20 "the title after the music room" title_item

# The key configuration: a capture of Left started and given up with X, then X again leaves.
tap Down
item=5
wait_for 10 "title item 5" title_item
tap z
wait_for 20 "the key configuration" key_config_shown
cp "$probe" "$screens/key_config.png"
tap z
tap x
key_config_shown "$probe" || fail "the key configuration is gone after the capture was given up"
tap x
wait_for 20 "the title after the key configuration" title_item

# The option screen: the music volume from 100 down to 80, then Quit (four rows down).
tap Down
item=6
wait_for 10 "title item 6" title_item
tap z
wait_for 20 "the option screen" option_shown
at_100=$(volume_pixels "$probe")
for _ in 1 2 3 4; do tap Left; done
shoot "$probe"
at_80=$(volume_pixels "$probe")
cp "$probe" "$screens/option.png"
echo "$play_name: the music volume's digits have $at_100 lit pixels at 100, $at_80 at 80"
near "$at_80" "$at_100" && fail "the volume shown did not change ($at_100, $at_80 pixels)"
for _ in 1 2 3 4; do tap Down; done
tap z
wait_for 20 "the title after the option screen" title_item
[ "$(saved_bgm_volume)" = 80 ] || fail "the progress file holds music volume $(saved_bgm_volume), not 80"

# Closed and started again in the same folder: the option screen shows 80 again.
close_game
stop_display
start_game
wait_for 60 "the title menu after the restart" game_start_lit
to_title_item 4 6
tap z
wait_for 20 "the option screen after the restart" option_shown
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
tap x
wait_for 20 "the title at the end" title_item

for shot in music_room key_config option option_restarted; do not_blank "$screens/$shot.png"; done
close_game
echo "$play_name: a track started, a capture given up, the music volume kept at 80 across a restart; screenshots in $screens: music_room.png key_config.png option.png option_restarted.png"
