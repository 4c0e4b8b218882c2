#!/usr/bin/env bash
# The game started in a folder whose asset set and saves a careless or hostile hand has been
# at: pictures that are GIF, SVG, TIFF and PNM under PNG names, each claiming 20000 x 20000
# pixels; a true picture padded to 1000 MB; pipes in place of a picture, a sound effect and
# the title's music; a stage's background movie claiming 16000 x 16000 pixels; a progress file
# of zeros, as a power cut leaves it; a high-score file made read-only. Measured against a
# start in a clean folder, it must reach its title with its peak memory within 50 MB of the
# clean start's, say once what is wrong with each file, take Down on the title as Down (not
# as every input at once, which quit the game), end on SIGTERM with exit code 0, and, with
# the profile mended, play Stage 0 without its movie.
#
# Usage: bad_assets_run.sh <game binary> <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
play_setup "$@"

# The clean start: the stand-in set as it is, the default profile.
write_progress 0
now started
start_game
wait_for 60 "the title menu in the clean folder" game_start_lit
clean_title=$(seconds_since "$started")
clean_peak=$(peak_mb)
terminate_game

# The damaged folder: the stand-in set as links, with the bad files in place of some.
play_cleanup
game_folder
rm "$work/dat" "$work/bgm"
cp -rs "$build/run/dat" "$work/dat"
cp -rs "$build/run/bgm" "$work/bgm"
img="$work/dat/img/board"
rm -f "$img/getSpell0.png" "$img/getSpell1.png" "$img/talkBack.png" "$img/starLife.png" \
  "$img/starBomb.png" "$img/lineO_Now.png" "$work/dat/se/ok.wav" "$work/bgm/bgm00.mp3" \
  "$work/dat/img/back/back100.wmv"
# GIF: 20000 x 20000 in its screen and image headers, 34 bytes.
printf 'GIF89a\x20\x4e\x20\x4e\x00\x00\x00\x2c\x00\x00\x00\x00\x20\x4e\x20\x4e\x00\x08\x06\x00\x01\x02\x03\x04\x05\x06\x00\x3b' >"$img/getSpell0.png"
printf '<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="20000"></svg>' >"$img/getSpell1.png"
# TIFF, little-endian: one directory of two entries, width and height.
printf 'II*\x00\x08\x00\x00\x00\x02\x00\x00\x01\x04\x00\x01\x00\x00\x00\x20\x4e\x00\x00\x01\x01\x04\x00\x01\x00\x00\x00\x20\x4e\x00\x00\x00\x00\x00\x00' >"$img/talkBack.png"
printf 'P6\n20000 20000\n255\n' >"$img/starLife.png"
cp "$build/run/dat/img/board/starBomb.png" "$img/starBomb.png"
truncate -s 1000M "$img/starBomb.png"
mkfifo "$img/lineO_Now.png" "$work/dat/se/ok.wav" "$work/bgm/bgm00.mp3"
cp "$build/run/dat/img/back/back100.wmv" "$work/dat/img/back/back100.wmv"
"$build/hostile-files" claim-size "$work/dat/img/back/back100.wmv" 16000x16000 ||
  fail "could not make the movie claim 16000 x 16000 pixels"
head -c 1316 /dev/zero >"$work/ob_sorimbado01.dat"
head -c 180 /dev/zero >"$work/ob_sorimbado_score00.dat"
chmod 0444 "$work/ob_sorimbado_score00.dat"

now started
start_game
wait_for 60 "the title menu among the bad files" game_start_lit
bad_title=$(seconds_since "$started")
bad_peak=$(peak_mb)
cp "$probe" "$screens/bad-assets-title.png"
[ "$bad_peak" -le $((clean_peak + 50)) ] ||
  fail "peak memory at the title $bad_peak MB, more than 50 MB over the clean start's $clean_peak MB"

# Each bad file said once, by name.
said_once() {
  local name=$1 why=$2 count
  count=$(grep -cF "$name" "$work/game.log" || true)
  [ "$count" -eq 1 ] || fail "$name named $count times, not once: $(cat "$work/game.log")"
  grep -F "$name" "$work/game.log" | grep -qF "$why" || fail "$name not said to be $why: $(grep -F "$name" "$work/game.log")"
}
said_once getSpell0.png "not a PNG, BMP or JPEG"
said_once getSpell1.png "not a PNG, BMP or JPEG"
said_once talkBack.png "not a PNG, BMP or JPEG"
said_once starLife.png "not a PNG, BMP or JPEG"
said_once starBomb.png "1048576000 bytes"
said_once lineO_Now.png "pipe"
said_once ok.wav "pipe"
said_once bgm00.mp3 "pipe"
said_once ob_sorimbado01.dat "Up and Down both on pad slot 0"

# The progress file's bindings gave way to the defaults: Down moves the title's cursor to the
# next item open (Practice Start, with nothing cleared).
tap_until Down "Practice Start lit" practice_start_lit
terminate_game
bad_end=$ended_after

# The same folder with the profile mended: Stage 0 starts and plays without its movie.
write_progress 0
start_game
wait_for 60 "the title menu" game_start_lit
tap_until z "the rank screen" normal_centred
tap_until z "the selection screen" character_named
tap_until z "the weapon list" weapon_list_shown
tap_until z "Stage 0" in_play
sweep
sweep
shoot "$probe"
in_play "$probe" || fail "Stage 0 is not in play after its first seconds"
cp "$probe" "$screens/bad-assets-stage0.png"
grep -F "back100.wmv" "$work/game.log" | grep -qF "16000x16000" ||
  fail "the oversized movie was not refused by name: $(cat "$work/game.log")"
stage_peak=$(peak_mb)
terminate_game

not_blank "$screens/bad-assets-title.png"
not_blank "$screens/bad-assets-stage0.png"
echo "$play_name: title after $bad_title among the bad files (clean $clean_title, both counted to the first screenshot that shows it);" \
  "peak memory there $bad_peak MB (clean $clean_peak MB); ended $bad_end after SIGTERM, exit code 0;" \
  "Stage 0 played without its movie (peak memory $stage_peak MB); screenshots in $screens: bad-assets-title.png bad-assets-stage0.png"
