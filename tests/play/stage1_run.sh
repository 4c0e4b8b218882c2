#!/usr/bin/env bash
# Stage 1 played as a person would: the real game under a virtual display, driven by key
# presses through the title menu into a practice run of Stage 1 at Hard with the first
# character's homing weapon, moving and shooting all the way with Skip held through the
# conversations. Screenshots of a road wave over the movie background, the mid-boss and the
# boss's first two spell cards go to build/screens/. The stage is long: the boss's second card
# comes some five minutes in when her attacks run their time.
#
# The player's profile has cleared Stages 0 and 1 at Hard with that weapon (so Stage 1 may be
# practised) and has the Matchless option on: keys pressed blind cannot dodge.
#
# Usage: stage1_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
# Hard, the first character's second weapon, Stages 0 and 1: cleared; Matchless on.
write_progress 1 "$(clear_flag 2 0 1 0)" "$(clear_flag 2 0 1 1)"
start_game

practice_start_lit() { title_item_lit "$1" 3; }
normal_not_centred() { ! normal_centred "$1"; }
stage_list_shown() { [ "$(count_colour "$1" 240x34+200+162 4% 'rgb(255,255,0)')" -ge 20 ]; }
# The boss's health bar across the top of the field; 0 when no attack is running.
bar_length() { count_colour "$1" 330x1+38+23 2% 'rgb(255,240,240)'; }
boss_attacking() { [ "$(bar_length "$1")" -ge 20 ]; }
# A spell card's name at the top of the field and the "Bonus" and "History" labels under
# it, in their own colours (bullets crossing there show some of either, never many of both).
card_shown() {
  [ "$(count_colour "$1" 200x14+210+54 1% 'rgb(254,219,159)')" -ge 120 ] &&
    [ "$(count_colour "$1" 200x20+210+32 1% 'rgb(239,239,239)')" -ge 100 ]
}

# Title: Practice Start; Hard; the first character, her second weapon (its shots home in on
# the enemies); the second stage of the list.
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
tap Down
tap z
wait_for 30 "the practice list" stage_list_shown
tap Down
sleep 0.5
tap z
wait_for 30 "the practice run" in_play

# Play: Shot held and the player sweeping from side to side about the middle, in the
# background, with Skip held so the conversations pass; the screen is watched meanwhile.
sweeper=""
stop_sweeping() {
  [ -n "$sweeper" ] && kill "$sweeper" 2>/dev/null || true
  xdotool keyup z keyup Left keyup Right keyup Control_L 2>/dev/null || true
}
trap 'stop_sweeping; play_cleanup' EXIT
( xdotool keydown Control_L; while :; do sweep; done ) &
sweeper=$!

start=$(date +%s)
elapsed() { echo $(($(date +%s) - start)); }

# Attacks show as the health bar, spell cards also by their names and labels. The
# mid-boss's card comes first, then the boss's: her first, second and last. A card counts as
# new only with its bar up and after a sign that the one before it is over: a moment with
# neither bar nor card (the pause between two attacks), or an ordinary attack's bar seen
# without a card for ten seconds. Bullets crossing the labels can hide them for a while, never the whole bar.
road="" midboss="" card1="" card2=""
cards=0 between=1 plain_since=0
while [ "$(elapsed)" -lt 420 ]; do
  alive
  if [ -z "$road" ] && [ "$(elapsed)" -ge 8 ]; then
    road="$screens/stage1-road-wave.png"
    shoot "$road"
  fi
  shoot "$probe"
  if [ -z "$midboss" ] && [ "$(elapsed)" -ge 15 ] && boss_attacking "$probe"; then
    sleep 3
    midboss="$screens/stage1-mid-boss.png"
    shoot "$midboss"
    continue
  fi
  if card_shown "$probe"; then
    plain_since=0
    # Only with its bar: a card's name and labels stay a moment after it has ended.
    if [ "$between" -eq 1 ] && boss_attacking "$probe"; then
      between=0
      cards=$((cards + 1))
      if [ "$cards" -eq 2 ]; then
        sleep 4  # the card's opening has passed and its bullets fill the field
        card1="$screens/stage1-boss-card-1.png"
        shoot "$card1"
      elif [ "$cards" -eq 3 ]; then
        sleep 5
        card2="$screens/stage1-boss-card-2.png"
        shoot "$card2"
        break
      fi
    fi
  elif [ "$(bar_length "$probe")" -eq 0 ]; then
    between=1
    plain_since=0
  else
    [ "$plain_since" -gt 0 ] || plain_since=$(elapsed)
    [ $(($(elapsed) - plain_since)) -lt 10 ] || between=1
  fi
done
stop_sweeping

alive
[ -n "$road" ] || fail "no road wave screenshot"
[ -n "$midboss" ] || fail "the mid-boss never attacked"
[ -n "$card1" ] || fail "the boss's first card never came within $(elapsed) s"
[ -n "$card2" ] || fail "the boss's second card never came within $(elapsed) s"
for shot in "$road" "$midboss" "$card1" "$card2"; do not_blank "$shot"; done
boss_attacking "$midboss" || fail "the mid-boss screenshot shows no attack"
card_shown "$card1" || fail "the first card's screenshot shows no card"
card_shown "$card2" || fail "the second card's screenshot shows no card"
echo "stage1_run: screenshots in $screens after $(elapsed) s: $(basename "$road") $(basename "$midboss")" \
  "$(basename "$card1") $(basename "$card2")"
