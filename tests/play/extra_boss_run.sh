#!/usr/bin/env bash
# The Extra boss played as a person would, under the virtual display. The road before it
# takes minutes, so the game is started through build/extra-boss-launcher, which loads
# everything as the game does and puts an Extra run straight into the boss's fight:
#   - Sumi (character 1) at the board card's phase: the board is set up, the card begins,
#     the boss leaves and rows of black discs scroll down; a screenshot of the board;
#   - Nagi (character 0) at the phase before the scene: the boss leaves, the scene brings the
#     three figures and the two companions, each line read by a press of Shot; a screenshot
#     of the scene with the companions' portraits beside the player's;
#   - Sumi at the fourth phase: the circle of card 129 closes in on the player; a screenshot
#     of the circle about her;
#   - Nagi at the second zone interlude: she steps into the zone as it closes in, and the
#     card of orbiting zones follows; a screenshot once its spirals are out.
# Matchless is on; the player only stands (board, circle), reads (scene) or steps into a zone
# (the zone card). Screenshots go to build/screens/ (extra-board-card.png, extra-scene.png,
# extra-closing-circle.png, extra-zone-card.png).
#
# Usage: extra_boss_run.sh <game binary> <build dir>   (the launcher beside it is what is run)
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
game="$build/extra-boss-launcher"
[ -x "$game" ] || fail "no Extra boss launcher at $game"
write_progress 1

# The board's white grid over the whole field: its vertical lines at x = 80, 128, ... 416,
# lit over 2,291 of the 2,800 pixels looked at on seven of them (x = 80 to 368, y = 40 to 439)
# as the card begins. The black discs scrolling down and the boss's circle cover any one line
# in part (one line was lit at 172 of its 400 once the discs came down), so the seven are
# counted together: at least 900 lit, where the scene (its text box) lights 348 and the other
# cards about 100.
grid_drawn() {
  local x lit=0
  for x in 80 128 176 224 272 320 368; do
    lit=$((lit + $(count_colour "$1" "1x400+$x+40" 15% 'rgb(208,210,223)')))
  done
  [ "$lit" -ge 900 ]
}
board_card() { boss_attacking "$1" && grid_drawn "$1"; }
# The white shadow of the text rows in the talk box.
rows_written() { [ "$(count_colour "$1" 520x80+57+374 12% white)" -ge 30 ]; }

start_game 1 11
wait_for 60 "the board card" board_card
play_for 6  # the boss leaves the field and the first rows of discs come down
shoot "$probe"
board_card "$probe" || fail "the board card is gone from the screen"
cp "$probe" "$screens/extra-board-card.png"
alive
next_game 1

start_game 0 21
# The boss leaves and the scene starts about two seconds in; every line waits for Shot but
# the held ones, which go on by themselves.
play_for 3
for _ in $(seq 15); do tap z; done  # to the boss's reply to the player (line 15)
play_for 8                           # the companions call and fly up (lines 16 and 17)
for _ in 1 2; do tap z; done         # their portraits come on (lines 18 to 21)
wait_for 30 "a line of the scene" rows_written
cp "$probe" "$screens/extra-scene.png"

alive
next_game 1

start_game 1 4
# The card begins 2.5 s into the phase; its blue circle is laid about the player from about
# 5 s and turns yellow, stepping inward, from about 6.5 s. The player only stands.
wait_for 60 "card 129" boss_attacking
play_for 5
shoot "$probe"
boss_attacking "$probe" || fail "card 129 is gone from the screen"
cp "$probe" "$screens/extra-closing-circle.png"

not_blank "$screens/extra-board-card.png"
not_blank "$screens/extra-scene.png"
not_blank "$screens/extra-closing-circle.png"
alive
next_game 1

# Nagi at the second zone interlude, in a practice run (so Matchless holds when the zones
# move off) started by the card launcher beside the boss launcher: the pink zone opens over
# the whole field and closes in to the right of the player's start, who steps right into it;
# the card that follows lays two rings of zones about the top of the field and, ten seconds
# in, sends spirals of purple bullets out of the boss. A screenshot of the card with its
# spirals.
game="$build/extra-card-launcher"
[ -x "$game" ] || fail "no Extra card launcher at $game"
start_game 13 0
# The zone's last place: 280 px from (192, 90) at 0.4 pi, on the field drawn from (32, 16),
# at (310, 372); 80 px across its last size. She steers toward its middle until the card's
# health bar shows that the zone closed about her.
steer 310 372 180 "the zone card" boss_attacking
# The purple spirals round the boss, over the upper middle of the field, and spread down
# into its lower half: their bullets' violet rims show in some 2,000 pixels above and 500
# below once they are out, in none before (nor on the Extra stage's other cards).
spirals_out() {
  [ "$(count_colour "$1" 300x200+74+40 6% 'rgb(165,5,200)')" -ge 1000 ] &&
    [ "$(count_colour "$1" 384x180+32+230 6% 'rgb(165,5,200)')" -ge 200 ]
}
zone_card() { boss_attacking "$1" && spirals_out "$1"; }
# Its cut-in passes and, ten seconds of the card in, the spirals come.
wait_for 120 "the spirals of the zone card" zone_card
cp "$probe" "$screens/extra-zone-card.png"
not_blank "$screens/extra-zone-card.png"
alive
echo "$play_name: screenshots in $screens: extra-board-card.png extra-scene.png extra-closing-circle.png extra-zone-card.png"
