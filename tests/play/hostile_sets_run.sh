#!/usr/bin/env bash
# The game started in folders whose asset sets a hostile hand has made, where no file breaks a
# cap of its own kind but the set, or one file's decoding, would cost the game seconds or
# gigabytes: a sound effect whose header claims 2 GiB of samples, the file extended to 2 GiB;
# eight pictures loaded at the start each padded to 95 MB; the title's background a 4096 x 4096
# progressive JPEG with thousands of empty scans, and one of Stage 0's a JPEG start marker
# followed by 95 MB of fill bytes; every PNG a 4096 x 4096 clear picture of a few kilobytes;
# Stage 0's movie a motion JPEG whose frames grow from 16 x 16 to 2048 x 2048; then all of them
# at once. Each folder is played twice, straight into a Stage 0 practice run as the practice
# list leaves the game (build/stage-launcher), and asked to end with SIGTERM: one second after
# the start, while it loads, and eight seconds after, in play (on a machine so busy that Stage
# 0 has not played half a second by then, once it has). It must end with exit code 0 (within a
# second: 0.1 to 0.6 s here; the check allows three, so that a machine busy with other work
# does not fail it), its peak memory under 512 MB, each refused file named once on stderr with
# its reason.
#
# Usage: hostile_sets_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"
game="$build/stage-launcher"
[ -x "$game" ] || fail "no stage launcher at $game"
assets="$build/run"

files="$work/files"
mkdir -p "$files"
write_progress 1  # Matchless on: the practice run is never lost
mv "$work/ob_sorimbado01.dat" "$files/progress.dat"
# A WAV header claiming 2 GiB of 16-bit stereo samples at 44100 Hz, extended (sparse) to 2 GiB.
printf 'RIFF\x24\x00\x00\x80WAVEfmt \x10\x00\x00\x00\x01\x00\x02\x00\x44\xac\x00\x00\x10\xb1\x02\x00\x04\x00\x10\x00data\x00\x00\x00\x80' >"$files/claims.wav"
truncate -s 2G "$files/claims.wav"
# The empty scans: the first component's first pass over its AC coefficients, no coded data.
convert -size 4096x4096 xc:'#406080' -interlace JPEG "$files/progressive.jpg"
{
  head -c -2 "$files/progressive.jpg"
  printf "%.0s\xff\xda\x00\x08\x01\x01\x00\x01\x3f\x00" $(seq 100) >"$files/scans100"
  for _ in $(seq 200); do cat "$files/scans100"; done
  printf '\xff\xd9'
} >"$files/scans.jpg"
{
  printf '\xff\xd8'
  head -c 95M /dev/zero | tr '\0' '\377'
} >"$files/fill.jpg"
convert -size 4096x4096 xc:none PNG32:"$files/clear.png"
convert -size 16x16 xc:gray "$files/small.jpg"
convert -size 2048x2048 xc:white "$files/large.jpg"
cat "$files/small.jpg" "$files/large.jpg" "$files/large.jpg" "$files/large.jpg" >"$files/grows.wmv"

# set NAME: the folder of that set, the stand-in set as links with the bad files in place of
# some; sets refused (the files the game must name, each with its reason) and kept (files
# that must load, never named).
padded_names="board/frame00.png board/frame01.png board/frame02.png board/frame03.png board/getSpell0.png board/getSpell1.png board/talkBack.png char/p0.png"
make_set() {
  local name=$1 dir="$work/$1" f
  rm -rf "$dir"
  mkdir -p "$dir"
  cp -rs "$assets/dat" "$dir/dat"
  cp -rs "$assets/bgm" "$dir/bgm"
  refused=()
  case $name in
  sound | all)
    ln -sf "$files/claims.wav" "$dir/dat/se/ok.wav"
    refused+=("dat/se/ok.wav|2147483648 bytes")
    ;;&
  padded | all)
    for f in $padded_names; do
      rm "$dir/dat/img/$f"
      cp "$assets/dat/img/$f" "$dir/dat/img/$f"
      truncate -s 95M "$dir/dat/img/$f"
    done
    ;;&
  jpeg | all)
    ln -sf "$files/scans.jpg" "$dir/dat/img/back/back000.jpg"
    ln -sf "$files/fill.jpg" "$dir/dat/img/back/back110.jpg"
    refused+=("dat/img/back/back000.jpg|more than 64 scans" "dat/img/back/back110.jpg|fill bytes")
    ;;&
  pictures | all)
    for f in $(cd "$dir" && find dat/img -name '*.png'); do
      [ -L "$dir/$f" ] || continue  # the padded ones stay padded
      ln -sf "$files/clear.png" "$dir/$f"
    done
    ;;&
  movie | all)
    ln -sf "$files/grows.wmv" "$dir/dat/img/back/back100.wmv"
    refused+=("dat/img/back/back100.wmv|another size")
    ;;&
  *) ;;
  esac
}

# run SET DELAY: the game started in the set's folder into a Stage 0 practice run, asked to end
# DELAY seconds later; it must end within a second, exit code 0, under 512 MB at its peak.
run() {
  local name=$1 delay=$2 dir="$work/$1" ended peak
  rm -f "$dir"/ob_*.dat "$dir/config.txt"
  cp "$files/progress.dat" "$dir/ob_sorimbado01.dat"
  rm -f "$dir/frames"
  (cd "$dir" && PLAY_FRAME_FILE="$dir/frames" LD_PRELOAD="$build/frame-counter.so" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    exec setpriv --pdeathsig KILL "$game" --practice 0 2 0 0 1:1) >"$dir/game.log" 2>&1 &
  game_pid=$!
  local started
  started=$(now)
  sleep "$delay"
  # The late ask also comes only once the set has loaded and Stage 0 has played half a second
  # (its 30th frame), so that every file has been met: by eight seconds on an idle machine,
  # later on one busy with other work.
  if [ "$delay" -gt 1 ]; then
    for _ in $(seq 1800); do
      [ "$(game_frames "$dir/frames")" -lt 30 ] || break
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.1
    done
    [ "$(game_frames "$dir/frames")" -ge 30 ] ||
      fail "$name: Stage 0 did not play 30 frames within three minutes: $(cat "$dir/game.log")"
    delay=$(seconds_since "$started")
  fi
  kill -0 "$game_pid" 2>/dev/null || fail "$name: the game ended by itself: $(cat "$dir/game.log")"
  peak=$(peak_mb)
  terminate_game "$dir/game.log"
  ended=$ended_after
  awk -v e="$ended" 'BEGIN { exit !(e <= 3.0) }' ||
    fail "$name: ended $ended s after SIGTERM sent $delay s after the start"
  [ "$peak" -lt 512 ] || fail "$name: peak memory $peak MB $delay s after the start"
  report+="$name at $delay s: ended after $ended s, peak $peak MB; "
}

# Each refused file of the set named once, with its reason; a padded picture never.
named_once() {
  local name=$1 log="$work/$1/game.log" entry file why count f
  for entry in "${refused[@]}"; do
    file=${entry%%|*}
    why=${entry#*|}
    count=$(grep -cF "\"$file\"" "$log" || true)
    [ "$count" -eq 1 ] || fail "$name: $file named $count times, not once: $(cat "$log")"
    grep -F "\"$file\"" "$log" | grep -qF "$why" || fail "$name: $file not said to be $why: $(grep -F "$file" "$log")"
  done
  if [ "$name" = padded ]; then
    for f in $padded_names; do
      ! grep -qF "$f" "$log" || fail "$name: the padded $f was named: $(grep -F "$f" "$log")"
    done
  fi
  if [ "$name" = pictures ] || [ "$name" = all ]; then
    grep -qF "memory budget" "$log" || fail "$name: no picture refused for the memory budget: $(cat "$log")"
  fi
}

report=""
for set in sound padded jpeg pictures movie all; do
  make_set "$set"
  run "$set" 1
  run "$set" 8
  named_once "$set"
done
echo "$play_name: $report"
