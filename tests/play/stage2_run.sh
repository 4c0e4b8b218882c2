#!/usr/bin/env bash
# Stage 2 played as a person would: the real game under a virtual display, driven by key
# presses through the title menu into a practice run of Stage 2 at Hard, moving and shooting
# all the way to the boss's second card. Screenshots of a road wave, the mid-boss's attack
# and the boss's first two spell cards go to build/screens/.
#
# The player's profile has cleared Stage 2 at Hard with the first character and weapon (so
# it may be practised: the third row of the practice list) and has the Matchless option on,
# as a player would have set it: keys pressed blind cannot dodge. The skip key is held all
# the way, so the conversations run through as soon as they start.
#
# Usage: stage2_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
write_progress 1 "$(clear_flag 2 0 0 2)"
start_game

practice_start_lit() { title_item_lit "$1" 3; }
normal_not_centred() { ! normal_centred "$1"; }
stage_list_shown() { [ "$(count_colour "$1" 240x34+200+162 4% 'rgb(255,255,0)')" -ge 20 ]; }
# The boss's health bar across the top of the field, 320 pixels at full health.
bar_length() { count_colour "$1" 330x1+38+23 2% 'rgb(255,240,240)'; }
boss_attacking() { [ "$(bar_length "$1")" -ge 20 ]; }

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
tap Down
tap Down
tap z
wait_for 30 "the practice run" in_play
xdotool keydown Control_L

start=$(date +%s)
elapsed() { echo $(($(date +%s) - start)); }

# The attacks in order, each showing as the health bar filling up again: the mid-boss's two
# (1, 2), then the boss's first ordinary attack (3), her first card (4), an ordinary attack
# (5) and her second card (6).
road="" midboss="" card="" second="" bar=0 attack=0
while [ "$(elapsed)" -lt 600 ]; do
  sweep
  t=$(elapsed)
  if [ -z "$road" ] && [ "$t" -ge 12 ]; then
    road="$screens/stage2-road-wave.png"
    shoot "$road"
  fi
  [ "$t" -ge 40 ] || continue
  shoot "$probe"
  length=$(bar_length "$probe")
  if [ "$length" -ge 280 ] && [ "$length" -ge $((bar + 30)) ]; then
    attack=$((attack + 1))
    sleep 4  # the attack's opening has passed and its bullets fill the field
    case $attack in
      1) midboss="$screens/stage2-mid-boss.png"; shoot "$midboss" ;;
      4) card="$screens/stage2-spell-card.png"; shoot "$card" ;;
      6) second="$screens/stage2-second-card.png"; shoot "$second"; break ;;
    esac
    shoot "$probe"
    length=$(bar_length "$probe")
  fi
  bar=$length
done
xdotool keyup Control_L

alive
[ -n "$road" ] || fail "no road wave screenshot"
[ -n "$midboss" ] || fail "the mid-boss never attacked"
[ -n "$card" ] || fail "the boss's first card never came (attacks seen: $attack)"
[ -n "$second" ] || fail "no second card within $(elapsed) s (attacks seen: $attack)"
for shot in "$road" "$midboss" "$card" "$second"; do not_blank "$shot"; done
boss_attacking "$midboss" || fail "the mid-boss screenshot shows no attack"
boss_attacking "$card" || fail "the spell-card screenshot shows no attack"
boss_attacking "$second" || fail "the second-card screenshot shows no attack"
echo "stage2_run: screenshots in $screens: $(basename "$road") $(basename "$midboss") $(basename "$card") $(basename "$second")"
