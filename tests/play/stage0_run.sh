#!/usr/bin/env bash
# Stage 0 played as a person would: the real game under a virtual display, driven by key
# presses through the title menu into a practice run of Stage 0 at Hard, moving and shooting
# all the way. Screenshots of a road wave, the mid-boss and the mid-boss's spell card go to
# build/screens/.
#
# The player's profile has cleared Stage 0 at Hard (so it may be practised) and has the
# Matchless option on, as a player would have set it: keys pressed blind cannot dodge, and a
# run that is lost never reaches a card.
#
# Usage: stage0_run.sh <game binary> <build dir>
set -euo pipefail

game=$(realpath "$1")
build=$(realpath "$2")
screens="$build/screens"
assets="$build/run"  # scripts/play's folder: the stand-in assets it plays with
mkdir -p "$screens"

fail() {
  echo "stage0_run: $*" >&2
  exit 1
}

for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

# The stand-in assets, written as scripts/play writes them when they are missing or older
# than the generator.
generator="$build/standin-assets"
stamp="$assets/.standin-assets"
if [ ! -f "$stamp" ] || [ "$generator" -nt "$stamp" ]; then
  [ -x "$generator" ] || fail "no stand-in generator at $generator"
  mkdir -p "$assets"
  "$generator" "$assets" >/dev/null
  touch "$stamp"
fi

# The game runs in a folder of its own, so that its save files are this run's, over the same
# assets.
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
ln -s "$assets/dat" "$work/dat"
ln -s "$assets/bgm" "$work/bgm"

# The progress file: key bindings and options (Matchless on), then the clear flags by Rank,
# character, weapon and stage; Hard, the first character and weapon, Stage 0: cleared.
int32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x00\\x00"; }
{
  for v in 1 2 3 0 5 4 11 13 6; do int32 "$v"; done
  for v in 1 100 80 1 0; do int32 "$v"; done
  for ((i = 0; i < 5 * 3 * 3 * 7; i++)); do
    if [ "$i" -eq $((((2 * 3 + 0) * 3 + 0) * 7 + 0)) ]; then int32 2; else int32 0; fi
  done
} >"$work/ob_sorimbado01.dat"

# The virtual display.
display_file="$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$display_file")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

(cd "$work" && exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "Lattice Embers" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before opening its window: $(cat "$work/game.log")"
  sleep 0.1
done
[ -n "$window" ] || fail "no game window"
xdotool windowfocus --sync "$window" 2>/dev/null || true

alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the run: $(cat "$work/game.log")"; }
# A key held long enough to be seen by a frame even when the machine is busy and frames
# come slowly, then let go long enough for the next press to count as new.
tap() {
  alive
  xdotool keydown "$1"
  sleep 0.4
  xdotool keyup "$1"
  sleep 0.4
}
shoot() { import -window "$window" "$1"; }
# Pixels of one colour (give or take the anti-aliasing) in a part of a screenshot.
count_colour() {
  convert "$1" -crop "$2" +repage -fuzz "$3" -fill white -opaque "$4" -fill black +opaque white \
    -format "%[fx:int(mean*w*h+0.5)]" info:
}
probe="$work/probe.png"
# Screenshots until the test on them passes; the game may be slow on a busy machine.
wait_for() {
  local limit=$1 what=$2
  shift 2
  local end=$(($(date +%s) + limit))
  while :; do
    alive
    shoot "$probe"
    "$@" "$probe" && return 0
    [ "$(date +%s)" -lt "$end" ] || fail "waited $limit s for $what"
    sleep 0.5
  done
}

# What the screen shows.
title_item_lit() { [ "$(count_colour "$1" "220x26+$((455 - 26 * $2))+$((222 + 30 * $2))" 4% 'rgb(255,207,0)')" -ge 60 ]; }
game_start_lit() { title_item_lit "$1" 0; }
practice_start_lit() { title_item_lit "$1" 3; }
# The rank in the middle of the rank screen. Its glow is added to the title backdrop, so
# its colour lies between (151, 224, 228) over black and (176, 255, 255) over the blue
# stand-in backdrop: the probe takes the middle.
normal_centred() { [ "$(count_colour "$1" 160x50+240+210 8% 'rgb(163,240,242)')" -ge 1000 ]; }
normal_not_centred() { ! normal_centred "$1"; }
# The first row of the practice list under the cursor.
stage_list_shown() { [ "$(count_colour "$1" 240x34+200+162 4% 'rgb(255,255,0)')" -ge 20 ]; }
# The board's pattern beside the field.
in_play() { [ "$(count_colour "$1" 24x300+4+100 6% 'rgb(14,23,46)')" -ge 2000 ]; }
# The boss's health bar across the top of the field, 320 pixels at full health; 0 when no
# attack is running.
bar_length() { count_colour "$1" 330x1+38+23 2% 'rgb(255,240,240)'; }
boss_attacking() { [ "$(bar_length "$1")" -ge 20 ]; }

# Title: Practice Start (the item below Game Start while nothing else is unlocked); Hard;
# the first character and weapon; Stage 0.
wait_for 120 "the title menu" game_start_lit
tap Down
wait_for 20 "Practice Start lit" practice_start_lit
tap z
wait_for 30 "the rank screen" normal_centred
tap Down
wait_for 20 "Hard" normal_not_centred
sleep 1
tap z
sleep 2
tap z
tap z
wait_for 30 "the practice list" stage_list_shown
tap z
wait_for 30 "the practice run" in_play

# Play: Shot held, the player sweeping from side to side. Shot is let go for a moment each
# sweep, which also moves any conversation on.
start=$(date +%s)
elapsed() { echo $(($(date +%s) - start)); }
sweep() {
  alive
  xdotool keydown z keydown Left
  sleep 0.9
  xdotool keyup Left keydown Right
  sleep 0.9
  xdotool keyup Right keyup z
}

# The mid-boss's first attack is an ordinary one; at Hard its second is a spell card. A new
# attack shows as the health bar filling up again.
road="" midboss="" card="" bar=0
while [ "$(elapsed)" -lt 230 ]; do
  sweep
  t=$(elapsed)
  if [ -z "$road" ] && [ "$t" -ge 10 ]; then
    road="$screens/stage0-road-wave.png"
    shoot "$road"
  fi
  [ "$t" -ge 40 ] || continue
  shoot "$probe"
  length=$(bar_length "$probe")
  if [ -z "$midboss" ] && [ "$length" -ge 20 ]; then
    sleep 3
    midboss="$screens/stage0-mid-boss.png"
    shoot "$midboss"
    length=$(bar_length "$midboss")
  elif [ -n "$midboss" ] && [ "$length" -ge 280 ] && [ "$length" -ge $((bar + 30)) ]; then
    sleep 4  # the card's opening has passed and its bullets fill the field
    card="$screens/stage0-spell-card.png"
    shoot "$card"
    break
  fi
  [ "$length" -eq 0 ] || bar=$length
done

alive
[ -n "$road" ] || fail "no road wave screenshot"
[ -n "$midboss" ] || fail "the mid-boss never attacked"
[ -n "$card" ] || fail "no spell card within $(elapsed) s"
boss_attacking "$midboss" || fail "the mid-boss screenshot shows no attack"
boss_attacking "$card" || fail "the spell-card screenshot shows no attack"
echo "stage0_run: screenshots in $screens: $(basename "$road") $(basename "$midboss") $(basename "$card")"
