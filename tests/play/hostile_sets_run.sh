#!/usr/bin/env bash
# The game started in folders whose asset sets a hostile hand has made, each set of its own
# (the stand-in set as links, some files replaced), then, as the set `all`, the bad files of
# the sound, padded, jpeg, pictures, tag, png and mjpeg sets together (the other sets put
# their files where one of these puts its own: the sound effects, Stage 0's movie, or the
# frame's pictures):
#   sound     ok.wav's header claims 2 GiB of samples, the file extended (sparse) to 2 GiB
#   padded    eight pictures loaded at the start each padded to 95 MB
#   jpeg      the title's background a 4096 x 4096 progressive JPEG with thousands of empty
#             scans; one of Stage 0's a JPEG start marker followed by 95 MB of fill bytes
#   pictures  every PNG a 4096 x 4096 clear picture of a few kilobytes
#   tag       the title's and Stage 0's music with an ID3v2.4 tag of a few bytes whose title
#             frame declares 65,536 bytes of UTF-16 text
#   noise     every sound effect 30 s of 16-bit mono noise at 192 kHz (11.5 MB)
#   ima       ok.wav 32 MiB (the most an effect's file may be) of IMA ADPCM whose header
#             says 3,000,000 Hz
#   ms-adpcm  every sound effect 16 MiB of MS ADPCM at 3,000,000 Hz
#   u-law     every sound effect 8 MiB of u-law at 1,200,000 Hz
#   png       three pictures of the start a 64 x 64 PNG whose compressed data goes on with a
#             GiB of zeros after its last row (about 1 MB)
#   text      the frame's first two pictures and the life star each a true PNG with a comment
#             of 90 MiB: the frame's before their image data, the star's after it, where many
#             encoders write their text (94 MB each: written when the set is made, about a
#             second each)
# and Stage 0's movie (dat/img/back/back100.wmv) as
#   hls       an HLS playlist whose segment is at the script's listener
#   fifo      an ffconcat list naming a pipe beside it (that no one writes to)
#   self      an ffconcat list naming itself
#   flood     a QuickTime file of a few hundred bytes, one JPEG track declaring 40 million
#             samples
#   dense     a Windows Media movie too dense to play: 100,000 frames of 640 x 480 at 1000 a
#             second, one key frame, each frame showing its number (it must play, holding a
#             frame when it falls behind)
#   mjpeg     a motion JPEG stream extended (sparse) to a GiB
# The bad files are written by build/hostile-files (tests/play/hostile_files.cpp) with the
# kit tests' makers; the large ones are sparse, and every set links to the same files.
#
# Each set is played straight into a Stage 0 practice run as the practice list leaves the
# game (build/stage-launcher), pinned to two cores (the first two the script may use), twice:
# asked to end with SIGTERM one second after the start, while it loads; and, once Stage 0 has
# shown 240 frames, with SIGHUP. It must show its first frame within 5 s of the start (15 s
# where every PNG is 4096 x 4096, below) and its 240th within 30 s; end within a second of
# the signal with exit code 0 (where the kit says it waited for a save under way, the second
# counts from that line); stay under 512 MB at its peak; name each refused file once on
# stderr with its reason, and a file it must load never; say at most 40 lines in all
# (besides a line for each PNG made 4096 x 4096); and never reach the script's listener
# (build/hostile-files listen, a port of 127.0.0.1 that a file may name). A bound on the
# clock passes when the best of up to three starts meets it, so that a machine busy with
# other work seldom fails it (a game half a second too slow fails every time); every other
# check holds for every start. A set's failed checks are told together, and the other sets
# still run.
#
# Usage: hostile_sets_run.sh <game binary> <build dir> [<set>...]  (all sets by default)
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$1" "$2"
shift 2
game="$build/stage-launcher"
hostile="$build/hostile-files"
[ -x "$game" ] || fail "no stage launcher at $game"
[ -x "$hostile" ] || fail "no hostile-files at $hostile"
assets="$build/run"
all_sets="sound padded jpeg pictures tag noise ima ms-adpcm u-law png text hls fifo self flood dense mjpeg all"
sets=${*:-$all_sets}

# The game's two cores: the first two of the cores the script may use (0 and 1 on a machine
# of its own).
game_cores=$(awk '/^Cpus_allowed_list:/ { print $2 }' /proc/self/status | tr ',' '\n' |
  awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c }' | head -n2 | paste -sd,)

files="$work/files"
mkdir -p "$files"
write_progress 1  # Matchless on: the practice run is never lost
mv "$work/ob_sorimbado01.dat" "$files/progress.dat"

# The listener, then what names it.
: >"$files/requests"
setpriv --pdeathsig KILL "$hostile" listen "$files/port" "$files/requests" >"$files/listener.log" 2>&1 &
listener_pid=$!
wait_nonempty "$files/port" 100 0.05 || fail "the listener did not start: $(cat "$files/listener.log")"
port=$(cat "$files/port")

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
for made in oversized-title-mp3:title.mp3 noise-192khz-wav:noise.wav ima-adpcm-3mhz-wav:ima.wav \
  ms-adpcm-3mhz-wav:ms-adpcm.wav u-law-1200khz-wav:u-law.wav zeros-after-rows-png:zeros.png \
  quicktime-sample-flood:flood.wmv dense-movie:dense.wmv sparse-mjpeg:mjpeg.wmv; do
  "$hostile" "${made%%:*}" "$files/${made#*:}"
done
"$hostile" hls-playlist "$files/hls.wmv" "$port"
"$hostile" concat-list "$files/fifo.wmv" pipe
"$hostile" concat-list "$files/self.wmv" back100.wmv

# make_set NAME: the folder of that set, the stand-in set as links with the bad files in place
# of some; sets refused (the files the game must name, each with its reason: "file|reason")
# and kept (files that must load, never named).
padded_names="board/frame00.png board/frame01.png board/frame02.png board/frame03.png board/getSpell0.png board/getSpell1.png board/talkBack.png char/p0.png"
zeros_names="back/back001.png board/starLife.png board/starBomb.png"
text_names="board/frame00.png board/frame01.png board/starLife.png"
text_after_data="board/starLife.png"
effects=$(cd "$assets" && echo dat/se/*.wav)
make_set() {
  local name=$1 dir="$work/$1" f
  rm -rf "$dir"
  mkdir -p "$dir"
  cp -rs "$assets/dat" "$dir/dat"
  cp -rs "$assets/bgm" "$dir/bgm"
  refused=()
  kept=()
  lines_allowed=40
  first_frame_limit=5000000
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
      kept+=("dat/img/$f")
    done
    ;;&
  jpeg | all)
    ln -sf "$files/scans.jpg" "$dir/dat/img/back/back000.jpg"
    ln -sf "$files/fill.jpg" "$dir/dat/img/back/back110.jpg"
    refused+=("dat/img/back/back000.jpg|more than 64 scans" "dat/img/back/back110.jpg|fill bytes")
    ;;&
  tag | all)
    for f in bgm/bgm00.mp3 bgm/bgm10.mp3; do
      ln -sf "$files/title.mp3" "$dir/$f"
      kept+=("$f")
    done
    ;;&
  png | all)
    for f in $zeros_names; do
      ln -sf "$files/zeros.png" "$dir/dat/img/$f"
      kept+=("dat/img/$f")
    done
    ;;&
  text)
    for f in $text_names; do
      cp "$assets/dat/img/$f" "$files/text-${f##*/}"
      if [ "$f" = "$text_after_data" ]; then
        "$hostile" long-comment-png "$files/text-${f##*/}" after-image-data
      else
        "$hostile" long-comment-png "$files/text-${f##*/}"
      fi
      ln -sf "$files/text-${f##*/}" "$dir/dat/img/$f"
      kept+=("dat/img/$f")
    done
    ;;
  pictures | all)
    # Every PNG still the stand-in's. Past the memory budget each is refused in a line of its
    # own, which the 40 lines leave out. The pictures that fit the budget are decoded at the
    # start, 4096 x 4096 each: the first frame comes 3 to 4 s after the start on two idle
    # cores, 8 s with two busy loops on each, so these sets are given 15 s.
    first_frame_limit=15000000
    for f in $(cd "$dir" && find dat/img -name '*.png'); do
      [ "$(readlink "$dir/$f")" = "$assets/$f" ] || continue
      ln -sf "$files/clear.png" "$dir/$f"
      lines_allowed=$((lines_allowed + 1))
    done
    ;;&
  mjpeg | all)
    ln -sf "$files/mjpeg.wmv" "$dir/dat/img/back/back100.wmv"
    refused+=("dat/img/back/back100.wmv|not a Windows Media movie")
    ;;&
  fifo) mkfifo "$dir/dat/img/back/pipe" ;;&
  hls | fifo | self | flood)
    ln -sf "$files/$name.wmv" "$dir/dat/img/back/back100.wmv"
    refused+=("dat/img/back/back100.wmv|not a Windows Media movie")
    ;;
  dense)
    ln -sf "$files/dense.wmv" "$dir/dat/img/back/back100.wmv"
    kept+=("dat/img/back/back100.wmv")
    ;;
  noise | ms-adpcm | u-law)
    for f in $effects; do
      ln -sf "$files/$name.wav" "$dir/$f"
    done
    ;;&
  noise) for f in $effects; do refused+=("$f|is sampled at 192000 Hz"); done ;;
  ms-adpcm) for f in $effects; do refused+=("$f|holds MS ADPCM samples"); done ;;
  u-law) for f in $effects; do refused+=("$f|holds u-law samples"); done ;;
  ima)
    ln -sf "$files/ima.wav" "$dir/dat/se/ok.wav"
    refused+=("dat/se/ok.wav|holds IMA ADPCM samples")
    ;;
  *) ;;
  esac
}

# A set's failed checks, told together once its starts are over.
fault() { faults+=("$name, $at: $*"); }

# start_in_set: the game started in the set's folder into a Stage 0 practice run, its stderr
# in game.log; sets game_pid and started. Its stderr goes through a reader of the script's
# (stamper), which also notes when the kit's line saying that it waited for a save under way
# came (saved-at, the time now gave).
start_in_set() {
  rm -f "$dir"/ob_*.dat "$dir/config.txt" "$dir/frames" "$dir/game.log" "$dir/saved-at" "$dir/stderr"
  cp "$files/progress.dat" "$dir/ob_sorimbado01.dat"
  mkfifo "$dir/stderr"
  stamp_lines <"$dir/stderr" >"$dir/game.log" &
  stamper=$!
  now started
  (cd "$dir" && PLAY_FRAME_FILE="$dir/frames" LD_PRELOAD="$build/frame-counter.so" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    exec setpriv --pdeathsig KILL taskset -c "$game_cores" "$game" --practice 0 2 0 0 1:1) \
    >"$dir/game.out" 2>"$dir/stderr" &
  game_pid=$!
}
stamp_lines() {
  local line at
  while IFS= read -r line; do
    printf '%s\n' "$line"
    if [[ $line == *"asked to quit while saving"* ]]; then
      now at
      echo "$at" >"$dir/saved-at"
    fi
  done
}
# The game's stderr read to its end (the game has ended).
log_done() {
  wait "$stamper" 2>/dev/null || true
  rm -f "$dir/stderr"
}

# The game gone before it was asked to end: how it ended.
ended_by_itself() {
  local code=0
  wait "$game_pid" || code=$?
  game_pid=""
  log_done
  fault "the game ended by itself, exit code $code ($(signal_named "$code")): $(tail -n3 "$dir/game.log")"
}
signal_named() { { [ "$1" -gt 128 ] && kill -l "$(($1 - 128))" 2>/dev/null; } || echo "no signal"; }

# ask_to_quit SIGNAL: the signal sent, the game's end waited for (ten seconds at the most:
# signal_and_wait); sets quit_us: the time from the signal to the end, or from the kit's line
# saying that it waited for a save under way, when it says one; and peak, the game's peak
# memory in MB before the signal. Its exit code must be 0.
ask_to_quit() {
  local signal=$1 saved
  peak=$(peak_mb 2>/dev/null || echo 0)
  signal_and_wait "$signal"
  log_done
  quit_us=$end_us
  if [ -s "$dir/saved-at" ]; then
    saved=$(<"$dir/saved-at")
    [ "$saved" -lt $((end_at - end_us)) ] || quit_us=$((end_at - saved))
  fi
  [ "$end_late" -eq 0 ] || fault "the game did not end within ten seconds of SIG$signal"
  [ "$end_code" -eq 0 ] || fault "the game ended with exit code $end_code ($(signal_named "$end_code")) on SIG$signal"
  [ "$peak" -lt 512 ] || fault "peak memory $peak MB"
}

# What every start must show: each refused file named once with its reason (a start ended
# while it loads: at most once, as it may not have met the file yet), a kept one never; at
# most 40 lines (lines_allowed); the listener never reached.
said_well() {
  local log="$dir/game.log" entry file why count lines fewest=1
  [ "$kind" = play ] || fewest=0
  for entry in "${refused[@]}"; do
    file=${entry%%|*}
    why=${entry#*|}
    count=$(grep -cF "\"$file\"" "$log" || true)
    if [ "$count" -gt 1 ] || [ "$count" -lt "$fewest" ]; then
      fault "$file named $count times, not once"
    elif [ "$count" -eq 1 ] && ! grep -F "\"$file\"" "$log" | grep -qF "$why"; then
      fault "$file not said to be $why: $(grep -F "\"$file\"" "$log")"
    fi
  done
  for file in "${kept[@]}"; do
    ! grep -qF "$file" "$log" || fault "$file, which must load, was named: $(grep -F "$file" "$log")"
  done
  if [ "$kind" = play ] && { [ "$name" = pictures ] || [ "$name" = all ]; }; then
    grep -qF "memory budget" "$log" || fault "no picture refused for the memory budget"
  fi
  lines=$(wc -l <"$log")
  [ "$lines" -le "$lines_allowed" ] || fault "$lines lines said, more than $lines_allowed"
  [ ! -s "$files/requests" ] || fault "the listener was reached: $(paste -sd';' "$files/requests")"
  : >"$files/requests"
}

# best NAME VALUE: the variable NAME set to VALUE where that is smaller; most NAME VALUE, where
# that is larger.
best() { [ "${!1}" -le "$2" ] || printf -v "$1" %s "$2"; }
most() { [ "${!1}" -ge "$2" ] || printf -v "$1" %s "$2"; }

# The start asked to end while it loads: SIGTERM one second after the start.
loading_start() {
  start_in_set
  sleep 1
  if ! kill -0 "$game_pid" 2>/dev/null; then
    ended_by_itself
    return 1
  fi
  ask_to_quit TERM
  best loading_quit "$quit_us"
  most peak_seen "$peak"
}

# The start asked to end in play: its first frame and its 240th waited for (30 s at the
# most), then SIGHUP.
play_start() {
  local frames first=$never reached=$never
  start_in_set
  while :; do
    frames=$(game_frames "$dir/frames")
    [ "$first" -lt "$never" ] || [ "$frames" -lt 1 ] || first=$(us_since "$started")
    if [ "$frames" -ge 240 ]; then
      reached=$(us_since "$started")
      break
    fi
    if ! kill -0 "$game_pid" 2>/dev/null; then
      ended_by_itself
      return 1
    fi
    [ "$(us_since "$started")" -lt 30000000 ] || break
    sleep 0.05
  done
  ask_to_quit HUP
  best first_frame "$first"
  best frame_240 "$reached"
  best play_quit "$quit_us"
  most peak_seen "$peak"
}

# tries KIND: starts of that kind (loading_start, play_start), up to three, until the bests so
# far meet the kind's bounds on the clock (loading_bounds, play_bounds); the other checks hold
# for every start. Then the bounds told, as faults where the best of the three missed one.
tries() {
  local kind=$1 try
  for try in 1 2 3; do
    at="$kind start $try"
    if ! "${kind}_start"; then
      said_well
      break
    fi
    said_well
    "${kind}_bounds" quiet && break
  done
  at="$kind starts"
  "${kind}_bounds" || true
}
# bound MICROSECONDS LIMIT WHAT: a fault unless within the limit (quiet: only the answer).
bound() {
  [ "$1" -le "$2" ] && return 0
  [ -n "$quiet" ] || fault "$3 $(seconds_of "$1") at best, more than $(seconds_of "$2")"
  return 1
}
loading_bounds() {
  local quiet=${1:-}
  bound "$loading_quit" 1000000 "ended after SIGTERM at 1 s:"
}
play_bounds() {
  local quiet=${1:-} met=0
  bound "$first_frame" "$first_frame_limit" "first frame after the start:" || met=1
  bound "$frame_240" 30000000 "240th frame after the start:" || met=1
  bound "$play_quit" 1000000 "ended after SIGHUP:" || met=1
  return "$met"
}

report=""
failed=""
for name in $sets; do
  [[ " $all_sets " == *" $name "* ]] || fail "no set named $name (sets: $all_sets)"
  dir="$work/$name"
  make_set "$name"
  faults=()
  loading_quit=$never first_frame=$never frame_240=$never play_quit=$never peak_seen=0
  tries loading
  tries play
  measured="$name: SIGTERM at 1 s answered in $(seconds_of "$loading_quit"); first frame at $(seconds_of "$first_frame"), 240th at $(seconds_of "$frame_240"); SIGHUP answered in $(seconds_of "$play_quit") (the best of each); peak $peak_seen MB. "
  if [ "${#faults[@]}" -gt 0 ]; then
    printf "$play_name: %s\n" "${faults[@]}" >&2
    echo "$play_name: $measured" >&2
    echo "$play_name: $name: the last start's stderr: $(cat "$dir/game.log")" >&2
    failed+=" $name"
    continue
  fi
  report+=$measured
done
end_child "$listener_pid"
[ -z "$failed" ] || fail "sets that failed:$failed"
echo "$play_name: $report"
