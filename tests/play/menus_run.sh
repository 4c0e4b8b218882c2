#!/usr/bin/env bash
# The menus played as a person would, on a fresh profile: Game Start from the title, Normal,
# the first character and weapon, a few seconds of Stage 0, then the pause menu: opened,
# closed, opened again and left for the title. The game must be back on the title, and end
# with exit code 0 when its window is closed. Screenshots of the title, the selection screen
# and the pause menu go to build/screens/ (title.png, selection.png, pause.png).
#
# Usage: menus_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
write_progress 0
start_game

# Pause item $2 under the cursor.
pause_item_lit() { [ "$(count_colour "$1" "300x36+95+$((296 + 40 * $2))" 4% 'rgb(255,255,140)')" -ge 40 ]; }
resume_lit() { pause_item_lit "$1" 0; }
back_to_title_lit() { pause_item_lit "$1" 1; }
no_pause_menu() { ! resume_lit "$1" && ! back_to_title_lit "$1"; }
# Game Start lit is the title's alone (no play screen shows its yellow there); the board's
# pattern is no sign of play here, as the title's dark water often matches it at the left edge.
title_again() { game_start_lit "$1"; }

# Title: Game Start is lit from the start.
wait_for 60 "the title menu" game_start_lit
cp "$probe" "$screens/title.png"
# Rank: Normal waits in the middle; then the character and the weapon.
tap_until z "the rank screen" normal_centred
tap_until z "the selection screen" character_named
tap_until z "the weapon list" weapon_list_shown
cp "$probe" "$screens/selection.png"
tap_until z "Stage 0" in_play

# A few seconds of play, then the pause menu, which opens on its first item.
sweep
sweep
tap_until Escape "the pause menu" resume_lit
cp "$probe" "$screens/pause.png"
tap_until Escape "play to go on" no_pause_menu
in_play "$probe" || fail "the pause menu closed but the game is not in play"
sweep
tap_until Escape "the pause menu again" resume_lit
tap_until Down "the back-to-title item" back_to_title_lit
# The title comes once the stage is let go; Shot again there would start a run, so each press
# is given 30 s of the game's time to show it.
tap_until z "the title again" title_again 30

for shot in title selection pause; do not_blank "$screens/$shot.png"; done
close_game
echo "$play_name: back on the title after the pause menu, exit code 0; screenshots in $screens: title.png selection.png pause.png"
