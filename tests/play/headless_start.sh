#!/usr/bin/env bash
# The game started offscreen in an empty folder: it writes config.txt with the default
# display settings, says in one line that its asset files are missing and where a set comes
# from (not a line per file), is still running three seconds later, and ends cleanly (exit
# code 0) when asked to quit by SIGTERM, which the kit answers as it does the window's close.
# Usage: headless_start.sh <game binary> <build dir>
set -uo pipefail
game=$1
dir=$(mktemp -d)
pid=""
# The game goes with the script: killed by the traps, or by the kernel when the script is
# killed outright (its parent-death signal).
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
cd "$dir"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy setpriv --pdeathsig KILL "$game" >stdout.log 2>stderr.log &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "FAIL: the game ended by itself within three seconds (exit code $?)"
    cat stderr.log
    exit 1
fi

# The loading pass may take a while on a busy machine; its summary marks its end.
summary="216 of 216 asset files missing in $(pwd -P): dat/img/board/frame00.png,"
for _ in $(seq 300); do
    grep -qF "$summary" stderr.log && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done

kill -TERM "$pid"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "FAIL: the game did not end within ten seconds of SIGTERM"
    exit 1
fi
wait "$pid"
code=$?
pid=""
status=0
if [ "$code" -ne 0 ]; then
    echo "FAIL: exit code $code, expected 0"
    cat stderr.log
    status=1
fi
if [ "$(od -An -c config.txt 2>/dev/null | tr -d ' \n')" != "00100" ]; then
    echo "FAIL: config.txt should hold exactly 00100 with no line end; it holds:"
    od -c config.txt 2>&1
    status=1
fi
if ! grep -qF "$summary" stderr.log || ! grep -qF "scripts/play" stderr.log; then
    echo "FAIL: no summary of the missing assets (\"$summary ...\") with where they come from"
    cat stderr.log
    status=1
fi
if grep -qF 'cannot load picture "dat/img/board/' stderr.log; then
    echo "FAIL: the start-up pictures are reported one by one besides the summary"
    status=1
fi
[ "$status" -eq 0 ] &&
    echo "ok: config.txt created, missing assets summed up, ran three seconds, ended by SIGTERM with exit code 0"
exit "$status"
