#!/usr/bin/env bash
# A played-through script ended halfway leaves nothing running. A small script sourcing
# lib.sh starts the game under its virtual display, says the two process ids and idles; it
# is then ended as ctest ends a script that runs out of time (kill -TERM), and once more
# killed outright (kill -KILL, when no trap of it can run). Each time the game and the
# display must be gone within fifteen seconds.
#
# Usage: cleanup_run.sh <game binary> <build dir>
set -euo pipefail

game=$(realpath "$1")
build=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
runner=""
left=""

# Whatever is left when this script ends, ended too.
finish() {
  local pid
  for pid in $runner $left; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

cat >"$scratch/idle_run.sh" <<EOF
set -euo pipefail
source "$here/lib.sh"
play_setup "\$@"
write_progress 0
start_game
wait_for 120 "the title menu" game_start_lit
echo "\$game_pid \$xvfb_pid" >"$scratch/pids.tmp"
mv "$scratch/pids.tmp" "$scratch/pids"
while :; do sleep 0.2; done
EOF

# Gone, or dead and only waiting to be reaped.
ended() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null || true)
  [ -z "$state" ] || [[ "$state" == Z* ]]
}

# The idle script started, then ended with signal $1; the game and display must end.
end_with() {
  local signal=$1 i pid
  rm -f "$scratch/pids"
  bash "$scratch/idle_run.sh" "$game" "$build" >"$scratch/idle.log" 2>&1 &
  runner=$!
  for i in $(seq 1800); do
    [ -s "$scratch/pids" ] && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$scratch/pids" ] || { echo "cleanup_run: the idle script did not get the game going: $(cat "$scratch/idle.log")" >&2; exit 1; }
  left=$(cat "$scratch/pids")
  for pid in $left; do
    ended "$pid" && { echo "cleanup_run: process $pid ended before the script was" >&2; exit 1; }
  done
  kill "-$signal" "$runner"
  wait "$runner" 2>/dev/null || true
  runner=""
  for i in $(seq 150); do
    local running=""
    for pid in $left; do ended "$pid" || running+=" $pid"; done
    if [ -z "$running" ]; then
      echo "cleanup_run: kill -$signal of the script: game and display ($left) gone after $((i / 10)).$((i % 10)) s"
      left=""
      return 0
    fi
    sleep 0.1
  done
  running=${running# }
  echo "cleanup_run: kill -$signal of the script left running: $(ps -o pid=,comm= -p "${running// /,}" | tr '\n' ' ')" >&2
  exit 1
}

end_with TERM
end_with KILL
