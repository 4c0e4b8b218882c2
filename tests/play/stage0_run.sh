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

source "$(dirname "$0")/lib.sh"
play_setup "$@"
# Hard, the first character and weapon, Stage 0: cleared; Matchless on.
write_progress 1 "$(clear_flag 2 0 0 0)"
start_game

practice_start_lit() { title_item_lit "$1" 3; }
normal_not_centred() { ! normal_centred "$1"; }
# The first row of the practice list under the cursor.
stage_list_shown() { [ "$(count_colour "$1" 240x34+200+162 4% 'rgb(255,255,0)')" -ge 20 ]; }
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
