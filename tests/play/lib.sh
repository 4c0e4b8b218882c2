# What the scripts that play the real game as a person would share: the game under a virtual
# display, driven by real key events, watched through screenshots. Sourced, never run.
#
# A script calls play_setup with its own arguments (<game binary> <build dir>), writes the
# player's profile with write_progress, calls start_game, then presses keys and reads the
# screen with the helpers below; next_game starts over in a new folder for a second game.
# The game, the display and the scratch folder go when the script ends, however it ends:
# its traps end them when it exits or is told to stop (TERM, INT, HUP), and both are started
# with the parent-death signal set (setpriv --pdeathsig KILL), so that the kernel ends them
# when the script is killed outright and no trap runs. Every wait is on what the screen
# shows. A wait on the game's progress (an attack ending, a boss arriving, a menu opening, a
# key seen) is bounded in the game's own time: its frames, 60 to a second, counted by
# frame-counter.so, which start_game loads into it (tests/play/frame_counter.cpp). A machine
# that makes fewer frames a second only makes such a wait longer; a game that shows no new
# frame at all for stall_limit seconds has stalled, and the run fails. Waits on the machine's
# own work (the display's and the game's start, a screenshot, the game's end) are bounded in
# generous seconds on the machine's clock.

play_name=$(basename "$0" .sh)

# Seconds on the machine's clock: without a new frame, the game has stalled; from the game's
# start to its first frame (its loading pass); for a screenshot, tries included.
stall_limit=120
start_limit=120
shot_limit=120

fail() {
  echo "$play_name: $*" >&2
  # The last screenshot taken, to see what the screen showed when the run gave up.
  if [ -n "${probe:-}" ] && [ -f "$probe" ] && [ -n "${screens:-}" ]; then
    cp "$probe" "$screens/$play_name-failed.png" 2>/dev/null &&
      echo "$play_name: the last screenshot is $screens/$play_name-failed.png" >&2
  fi
  exit 1
}

# Sets game, build, screens (where screenshots go), work (the game's own folder) and probe.
play_setup() {
  game=$(realpath "$1")
  build=$(realpath "$2")
  screens="$build/screens"
  local assets="$build/run"  # scripts/play's folder: the stand-in assets it plays with
  mkdir -p "$screens"

  local tool
  for tool in Xvfb xdotool import convert setpriv; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
  done

  # The stand-in assets, written as scripts/play writes them when they are missing or older
  # than the generator; copied from the set the build made for the screen tests when that
  # one is whole and newer than the generator (the generator writes the same bytes each time).
  local generator="$build/standin-assets"
  local stamp="$assets/.standin-assets"
  local made="$build/standin-test-set"
  if [ ! -f "$stamp" ] || [ "$generator" -nt "$stamp" ]; then
    [ -x "$generator" ] || fail "no stand-in generator at $generator"
    mkdir -p "$assets"
    if [ -f "$made/.complete" ] && [ "$made/.complete" -nt "$generator" ]; then
      cp -a "$made/." "$assets/"
      rm -f "$assets/.complete"
    else
      "$generator" "$assets" >/dev/null
    fi
    touch "$stamp"
  fi

  xvfb_pid=""
  game_pid=""
  work=""
  trap play_cleanup EXIT
  trap 'play_stopped 129' HUP
  trap 'play_stopped 130' INT
  trap 'play_stopped 143' TERM
  game_folder
}

# Told to stop: everything ended, then the exit code a shell gives a command ended by that
# signal (128 + its number).
play_stopped() {
  trap - EXIT HUP INT TERM
  play_cleanup
  exit "$1"
}

# The game runs in a folder of its own, so that its save files are this run's, over the
# stand-in assets; sets work and probe.
game_folder() {
  work=$(mktemp -d)
  ln -s "$build/run/dat" "$work/dat"
  ln -s "$build/run/bgm" "$work/bgm"
  probe="$work/probe.png"
}

# A child of the script ended: asked with TERM, then killed if it is still there after five
# seconds, and reaped.
end_child() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for i in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# The game, then its display, ended.
stop_game() {
  end_child "$game_pid"
  game_pid=""
  stop_display
}

stop_display() {
  end_child "$xvfb_pid"
  xvfb_pid=""
}

play_cleanup() {
  stop_game
  [ -z "$work" ] || rm -rf "$work"
}

# For a script that plays several games in turn: the last game, its display and its folder
# gone, then a new folder with the profile write_progress writes from the arguments.
next_game() {
  play_cleanup
  game_folder
  write_progress "$@"
}

# The flat index of the clear flag of (Rank, character, weapon, stage).
clear_flag() { echo $(((($1 * 3 + $2) * 3 + $3) * 7 + $4)); }

int32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x00\\x00"; }

# write_progress MATCHLESS [FLAG...]: the progress file: the default key bindings, the
# default options but for Matchless (1 on, 0 off), then the clear flags by Rank, character,
# weapon and stage, 2 (cleared without continue) at each flag index given (clear_flag), 0
# elsewhere.
write_progress() {
  local matchless=$1 v i
  shift
  local cleared=" $* "
  {
    for v in 1 2 3 0 5 4 11 13 6; do int32 "$v"; done
    for v in "$matchless" 100 80 1 0; do int32 "$v"; done
    for ((i = 0; i < 5 * 3 * 3 * 7; i++)); do
      if [[ "$cleared" == *" $i "* ]]; then int32 2; else int32 0; fi
    done
  } >"$work/ob_sorimbado01.dat"
}

# The virtual display, then the game in its folder; sets DISPLAY, game_pid and window.
# The display never resets (-noreset): by default Xvfb starts over whenever its last client
# leaves, and the window search below comes and goes while the game is still connecting.
# It is up once it answers a client, not merely once it has named its number.
# wait_nonempty FILE TRIES STEP: true once FILE has something in it, looked at TRIES times
# STEP seconds apart (a file a program started beside the script writes when it is ready).
wait_nonempty() {
  local _
  for _ in $(seq "$2"); do
    [ -s "$1" ] && return 0
    sleep "$3"
  done
  [ -s "$1" ]
}

start_display() {
  local display_file="$work/display"
  : >"$display_file"
  setpriv --pdeathsig KILL Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$display_file" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_nonempty "$display_file" 100 0.1 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$display_file")"
  export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")"
}

# A game that cannot reach the display at all is started again on a new one, up to three
# times in all: that is the machine, not the game. Any other early end fails the run. The
# arguments, if any, go to the game. The window is looked for once the game has shown its
# first frame: the kit makes its window again while it sets up its renderer, so a window
# found before may be gone by the first screenshot.
start_game() {
  local attempt end counter="$build/frame-counter.so"
  [ -f "$counter" ] || fail "no frame counter at $counter"
  for attempt in 1 2 3; do
    start_display
    rm -f "$work/frames" "$work/player"
    (cd "$work" && PLAY_FRAME_FILE="$work/frames" PLAY_PLAYER_FILE="$work/player" \
      LD_PRELOAD="$counter" exec setpriv --pdeathsig KILL "$game" "$@") >"$work/game.log" 2>&1 &
    game_pid=$!
    window=""
    end=$((SECONDS + start_limit))
    while [ "$SECONDS" -lt "$end" ]; do
      if [ "$(game_frames)" -gt 0 ]; then
        window=$(xdotool search --name "Lattice Embers" 2>/dev/null | tail -n1 || true)
        [ -n "$window" ] && break
      fi
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null &&
      fail "no game window with a frame shown within $start_limit s of the start (frames: $(game_frames)): $(cat "$work/game.log")"
    game_pid=""
    local why="the game ended before showing its first frame: $(cat "$work/game.log"); the display's log: $(cat "$work/xvfb.log")"
    grep -q "cannot start SDL video" "$work/game.log" && [ "$attempt" -lt 3 ] || fail "$why"
    echo "$play_name: $why; starting again on a new display" >&2
    stop_display
  done
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# The peak resident memory of the game so far, in MB.
peak_mb() { awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$game_pid/status"; }

# The machine's clock in microseconds, read from bash's own EPOCHREALTIME: no program (nor
# subshell, for now) is started to read it, so that a measure between a signal and an end, or
# a wait that polls the clock, costs next to nothing on a machine starved of CPU, where
# polling with kill, sleep and date added up to a second to a measure.
#   now NAME                 the clock into the variable NAME
#   us_since START           the microseconds since START (a time now gave)
#   seconds_of MICROSECONDS  for people: "1.23 s", or "never" from $never on (a time that
#                            never came)
#   seconds_since START      the seconds since START, as seconds_of gives them
never=999000000
now() { printf -v "$1" %s "${EPOCHREALTIME//[!0-9]/}"; }
us_since() { echo $((${EPOCHREALTIME//[!0-9]/} - $1)); }
seconds_of() {
  if [ "$1" -ge "$never" ]; then
    echo never
  else
    printf '%d.%02d s\n' $(($1 / 1000000)) $(($1 % 1000000 / 10000))
  fi
}
seconds_since() { seconds_of "$(us_since "$1")"; }

# signal_and_wait SIGNAL: the game sent SIGNAL and its end waited for, ten seconds at the most
# (then it is killed). Sets end_us, the microseconds from the signal to the end, end_at, the
# end's time (now), end_code, its exit status, and end_late, 1 when it had to be killed. Timed
# with now and bash's own wait: no program is started between the signal and the end.
signal_and_wait() {
  local guard asked which=""
  sleep 10 &
  guard=$!
  now asked
  kill -"$1" "$game_pid" 2>/dev/null || true # gone already: its exit status tells
  end_code=0
  wait -n -p which "$game_pid" "$guard" || end_code=$?
  now end_at
  end_us=$((end_at - asked))
  end_late=0
  if [ "$which" = "$game_pid" ]; then
    kill "$guard" 2>/dev/null || true
    wait "$guard" 2>/dev/null || true
  else
    end_late=1
    kill -KILL "$game_pid" 2>/dev/null || true
    end_code=0
    wait "$game_pid" || end_code=$?
  fi
  game_pid=""
}

# Asked to end with SIGTERM, as a session's end or a service manager asks: the game must be
# gone soon after (ten seconds at the most), with exit code 0; its display goes too. Sets
# ended_after, the time it took (seconds_of). $1, when given, is the game's log (the game's
# folder's by default).
terminate_game() {
  local log=${1:-$work/game.log}
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before SIGTERM: $(cat "$log")"
  signal_and_wait TERM
  [ "$end_late" -eq 0 ] || fail "the game did not end within ten seconds of SIGTERM"
  ended_after=$(seconds_of "$end_us")
  [ "$end_code" -eq 0 ] || fail "the game ended with exit code $end_code on SIGTERM: $(cat "$log")"
  stop_display
}

alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the run: $(cat "$work/game.log")"; }

# The frames the game has shown since it started: the length of its frame file ($1, or the
# game's folder's).
game_frames() { stat -c %s "${1:-$work/frames}" 2>/dev/null || echo 0; }

# to_frames NAME SECONDS: that many seconds of the game's time (whole, or with up to three
# decimals) as frames, 60 a second, into the variable NAME.
to_frames() {
  local whole=${2%%.*} part=000
  [[ "$2" != *.* ]] || part="${2#*.}000"
  printf -v "$1" %d $(((10#${whole:-0} * 1000 + 10#${part:0:3}) * 60 / 1000))
}

# A wait on the game's progress. clock_start notes the frame it starts from; clock_ran FRAMES
# WHAT then answers (exit status 0) once that many frames have been shown since, and fails
# the script, naming what was waited for, when the game has shown no new frame for
# stall_limit seconds. They keep their count in clock_from, clock_last, clock_moved and
# clock_began, which each function that calls them declares local (a wait inside a wait keeps
# its own).
clock_start() {
  clock_from=$(game_frames)
  clock_last=$clock_from
  clock_moved=$SECONDS
  now clock_began
}
clock_ran() {
  local frames
  frames=$(game_frames)
  if [ "$frames" -ne "$clock_last" ]; then
    clock_last=$frames
    clock_moved=$SECONDS
  fi
  [ $((SECONDS - clock_moved)) -lt "$stall_limit" ] ||
    fail "the game showed no new frame for $stall_limit s (at frame $frames) while waiting for $2"
  [ $((frames - clock_from)) -ge "$1" ]
}
# What the wait has taken so far: frames, seconds on the clock, frames a second.
clock_told() {
  local frames=$(($(game_frames) - clock_from)) ms=$(($(us_since "$clock_began") / 1000))
  local rate=$((frames * 10000 / (ms > 0 ? ms : 1)))
  echo "$frames frames in $((ms / 1000)).$((ms % 1000 / 100)) s on the clock, $((rate / 10)).$((rate % 10)) a second"
}

# The game left to play on for $1 seconds of its own time.
play_for() {
  local frames clock_from clock_last clock_moved clock_began
  to_frames frames "$1"
  clock_start
  until clock_ran "$frames" "$1 s of play"; do
    alive
    sleep 0.05
  done
}

# At least $1 seconds on the clock and two new frames, so that a whole frame of the game
# began after a key went down or up ($2 says which): the game reads the keys once a frame,
# and one slow frame can span a short press.
seen_by_a_frame() {
  local clock_from clock_last clock_moved clock_began
  clock_start
  sleep "$1"
  until clock_ran 2 "a frame to see $2"; do
    alive
    sleep 0.05
  done
}

# A key held until a frame has seen it, then let go until a frame has seen that, so that the
# next press counts as new.
tap() {
  alive
  xdotool keydown "$1"
  seen_by_a_frame 0.4 "$1 held"
  xdotool keyup "$1"
  seen_by_a_frame 0.4 "$1 let go"
}

# Shot held, the player sweeping left then right for 0.9 s of the game's time each. Shot is
# let go at the end, which also moves any conversation on.
sweep() {
  alive
  xdotool keydown z keydown Left
  play_for 0.9
  xdotool keyup Left keydown Right
  play_for 0.9
  xdotool keyup Right keyup z
}

# A screenshot of the game's window, the machine's own work, tried until it is taken, for
# shot_limit seconds at most. On a busy machine the X server now and then leaves import
# waiting for ever, so each try is cut off after 20 s. A window that cannot be found is
# looked for again by its name before the next try.
shoot() {
  local try=0 found end=$((SECONDS + shot_limit))
  while :; do
    timeout 20 import -window "$window" "$1" && return 0
    try=$((try + 1))
    echo "$play_name: screenshot $1 failed or hung (try $try)" >&2
    [ "$SECONDS" -lt "$end" ] || fail "could not take the screenshot $1 in $shot_limit s ($try tries)"
    alive
    sleep 1
    found=$(xdotool search --name "Lattice Embers" 2>/dev/null | tail -n1 || true)
    [ -z "$found" ] || window=$found
  done
}

# Pixels of one colour (give or take the anti-aliasing) in a part of a screenshot. Every
# other pixel goes black first, so that white already on the screen (bullets, text) is not
# counted with the colour.
count_colour() {
  convert "$1" -crop "$2" +repage -fuzz "$3" -fill black +opaque "$4" -fill white -opaque "$4" \
    -format "%[fx:int(mean*w*h+0.5)]" info:
}

# A screenshot with something on it: neither one flat colour nor black but for a few
# captions (which alone brighten a black screen by under 1 %; a menu or play screen by 30 %).
not_blank() {
  local spread mean
  read -r spread mean < <(convert "$1" -colorspace Gray \
    -format "%[fx:int(standard_deviation*1000)] %[fx:int(mean*1000)]\n" info:)
  [ "$spread" -ge 50 ] && [ "$mean" -ge 50 ] || fail "$1 looks blank (mean $mean, spread $spread per mille)"
}

# Screenshots until the test on them passes, for at most $1 seconds of the game's time.
wait_for() {
  local limit=$1 what=$2 frames clock_from clock_last clock_moved clock_began
  shift 2
  to_frames frames "$limit"
  clock_start
  while :; do
    alive
    shoot "$probe"
    "$@" "$probe" && return 0
    ! clock_ran "$frames" "$what" || fail "waited $limit s of the game's time for $what ($(clock_told))"
    sleep 0.5
  done
}

# A key tapped until the test on the screen passes, up to three times with 10 s of the game's
# time after each: a menu that is still opening may not take the first press. Every press a
# script makes is checked so: the test must tell the screen after the press from the screen
# before it. $4, when given, is the wait after each press in seconds of the game's time, for
# a press whose effect may come slowly and must not be made twice.
tap_until() {
  local key=$1 what=$2 test=$3 wait=${4:-10} try frames clock_from clock_last clock_moved clock_began
  to_frames frames "$wait"
  for try in 1 2 3; do
    tap "$key"
    clock_start
    until clock_ran "$frames" "$what"; do
      alive
      shoot "$probe"
      "$test" "$probe" && return 0
      sleep 0.5
    done
  done
  fail "pressed $key three times and waited $wait s of the game's time after each for $what"
}

# Key $1 pressed once at a time, the screen looked at before each press, until the test $3
# passes, at most $4 presses: a cursor taken to an item however many presses the game missed
# on the way (the menus wrap round, so a press too many only makes the way longer).
press_until() {
  local key=$1 what=$2 test=$3 most=$4 i
  for ((i = 0; i < most; i++)); do
    alive
    shoot "$probe"
    "$test" "$probe" && return 0
    tap "$key"
  done
  shoot "$probe"
  "$test" "$probe" || fail "pressed $key $most times and never saw $what"
}

# A cursor moved by key $1 one row at a time through the rows given, each pressed until the
# test $3 (of a screenshot and a row) sees that row lit, which it never is before the press,
# so a press that was taken is not made twice; $2 names the rows. cursor_row is the last row
# after.
move_cursor() {
  local key=$1 what=$2
  row_test=$3
  shift 3
  for cursor_row in "$@"; do tap_until "$key" "$what $cursor_row lit" cursor_row_lit; done
}
cursor_row_lit() { "$row_test" "$1" "$cursor_row"; }

# Where the player stands on the screen, "x y": her place on the field as a launcher reports
# it after each pass (tests/play/launcher_start.cpp), the field drawn from (32, 16); "-1 -1"
# while none is reported (no run in play, or a game that does not report her place).
player_place() {
  local x="" y=""
  { read -r x y <"$work/player"; } 2>/dev/null || true
  if [ -n "$y" ]; then echo "$((x + 32)) $((y + 16))"; else echo "-1 -1"; fi
}

# steer X Y LIMIT WHAT TEST: the player steered to the screen point (X, Y) until the test on
# the screen passes: while her place (player_place) lies more than 16 pixels off it across or
# down, a short slow step toward it on each such axis (0.15 s of the game's time), then a new
# look. While her place is not reported (a launcher reports it from its first pass in play)
# she stands. Fails after LIMIT seconds of the game's time, saying where she was last seen
# and keeping the last screenshot.
steer() {
  local to_x=$1 to_y=$2 limit=$3 what=$4 test=$5 x y keys seen=never place frames
  local clock_from clock_last clock_moved clock_began
  to_frames frames "$limit"
  clock_start
  while :; do
    alive
    shoot "$probe"
    "$test" "$probe" && return 0
    read -r x y < <(player_place)
    if [ "$x" -ge 0 ]; then
      seen="at $x, $y on the screen"
      place="she was $seen"
    else
      place="the game reports no place for her, last seen: $seen"
    fi
    ! clock_ran "$frames" "$what" ||
      fail "waited $limit s of the game's time for $what, steering the player ($place; $(clock_told))"
    keys=()
    if [ "$x" -ge 0 ]; then
      if [ "$x" -lt $((to_x - 16)) ]; then keys+=(Right); elif [ "$x" -gt $((to_x + 16)) ]; then keys+=(Left); fi
      if [ "$y" -lt $((to_y - 16)) ]; then keys+=(Down); elif [ "$y" -gt $((to_y + 16)) ]; then keys+=(Up); fi
    fi
    if [ "${#keys[@]}" -gt 0 ]; then
      xdotool keydown Shift_L "${keys[@]}"
      play_for 0.15
      xdotool keyup "${keys[@]}" Shift_L
    else
      play_for 0.3
    fi
  done
}

# The window closed as a player closes it, then the game's exit code, which must be 0.
close_game() {
  alive
  "$build/close-window" "$window" || fail "could not ask the window to close"
  local i
  for i in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end within ten seconds of its window closing"
  local code=0
  wait "$game_pid" || code=$?
  game_pid=""
  [ "$code" -eq 0 ] || fail "the game ended with exit code $code: $(cat "$work/game.log")"
}

# What the screen shows.
# Title item $2 in the highlight colour.
title_item_lit() { [ "$(count_colour "$1" "220x26+$((455 - 26 * $2))+$((222 + 30 * $2))" 4% 'rgb(255,207,0)')" -ge 60 ]; }
game_start_lit() { title_item_lit "$1" 0; }
# The rank in the middle of the rank screen. Its glow is added to the title backdrop, so
# its colour lies between (151, 224, 228) over black and (176, 255, 255) over the blue
# stand-in backdrop: the probe takes the middle.
normal_centred() { [ "$(count_colour "$1" 160x50+240+210 8% 'rgb(163,240,242)')" -ge 1000 ]; }
# The board's pattern down both edges of the screen: some 6,500 of the 7,200 pixels of each
# strip in play, never over 3,300 where the title's dark water looks like it in the menus.
board_strip() { count_colour "$1" "24x300+$2+100" 6% 'rgb(14,23,46)'; }
in_play() { [ "$(board_strip "$1" 4)" -ge 4000 ] && [ "$(board_strip "$1" 608)" -ge 4000 ]; }
# The chosen character's name over the selection screen.
character_named() { [ "$(count_colour "$1" 400x40+120+38 4% 'rgb(255,207,0)')" -ge 40 ]; }
# Weapon $2 of the list (0 the first) under the cursor, its name lit.
weapon_lit() { [ "$(count_colour "$1" "300x36+245+$((166 + 100 * $2))" 4% 'rgb(128,255,255)')" -ge 40 ]; }
weapon_list_shown() { weapon_lit "$1" 0; }

# From a lit title item with a single rank (Extra Start, Omniverse Start): its rank picture,
# then the first character and its first weapon, Shot pressed until the screen after it,
# $1 (what it is) that the test $2 sees, shows.
# The rank picture takes no key while it opens, so Shot is pressed until the selection
# screen shows.
first_character_chosen() {
  local what=$1 test=$2
  tap_until z "the rank picture" no_title_item_lit
  tap_until z "the selection screen" character_named
  tap_until z "the weapon list" weapon_list_shown
  tap_until z "$what" "$test"
}
no_title_item_lit() {
  local item
  for item in 0 1 2 3 4 5 6; do ! title_item_lit "$1" "$item" || return 1; done
}

# The played-through stage scripts: a practice run at Hard, a road wave, then each boss
# attack to be seen reached at full speed by build/stage-launcher (the game with a way to
# carry a run on to a given attack: tests/play/stage_launcher.cpp) and shot a few seconds
# after it begins. The script ends with its last screenshot:
#
#   play_setup "$@"
#   write_progress 1 "$(clear_flag 2 0 WEAPON STAGE)"   # cleared at Hard, Matchless on
#   start_stage_game --practice STAGE 2 0 WEAPON 1:1 3:2 # straight into the practice run
#   practice_started                                     #   with stops <part>:<attack>
#   shoot_road "$screens/stageN-road-wave.png" 10        # that many seconds into the road
#   shoot_attack 1 "$screens/stageN-mid-boss.png"        # stop 1, its attack on the screen
#   shoot_attack 2 "$screens/stageN-spell-card.png" card # stop 2, a spell card
#   end_stage_run                                        # checks, closes, exit code 0
#
# Stage 0's script reaches its practice run through the title menu instead, as a player
# does (start_stage_game 1:1 1:2, then practice_at_hard ROW WEAPON).

practice_start_lit() { title_item_lit "$1" 3; }
normal_not_centred() { ! normal_centred "$1"; }
# Row $2 of the practice list (0 the first) under the cursor.
stage_row_lit() { [ "$(count_colour "$1" "240x34+200+$((162 + 44 * $2))" 4% 'rgb(255,255,0)')" -ge 20 ]; }
stage_list_shown() { stage_row_lit "$1" 0; }
# The boss's health bar across the top of the field, 320 pixels at full health; 0 when no
# attack is running.
bar_length() { count_colour "$1" 330x1+38+23 2% 'rgb(255,240,240)'; }
boss_attacking() { [ "$(bar_length "$1")" -ge 20 ]; }
# A spell card's name at the top of the field and the "Bonus" and "History" labels under
# it, in their own colours (bullets crossing there show some of either, never many of both).
card_shown() {
  [ "$(count_colour "$1" 200x14+210+54 1% 'rgb(254,219,159)')" -ge 120 ] &&
    [ "$(count_colour "$1" 200x20+210+32 1% 'rgb(239,239,239)')" -ge 100 ]
}

# The game as build/stage-launcher, with the stops a run may be carried on to.
start_stage_game() {
  game="$build/stage-launcher"
  [ -x "$game" ] || fail "no stage launcher at $game"
  stage_shots=()
  start_game "$@"
}

# Title: Practice Start (the item below Game Start while nothing else is unlocked); Hard;
# the first character with weapon $2 (0 or 1); row $1 of the practice list; then play.
practice_at_hard() {
  local row=$1 weapon=$2
  wait_for 120 "the title menu" game_start_lit
  tap_until Down "Practice Start lit" practice_start_lit
  tap_until z "the rank screen" normal_centred
  tap_until Down "Hard" normal_not_centred
  # The ranks slide while Hard comes to the middle and take no key meanwhile.
  tap_until z "the selection screen" character_named
  tap_until z "the weapon list" weapon_list_shown
  move_cursor Down "weapon" weapon_lit $(seq 1 "$weapon")
  tap_until z "the practice list" stage_list_shown
  move_cursor Down "practice row" stage_row_lit $(seq 1 "$row")
  # The list goes at once; the run comes after the stage has loaded.
  tap_until z "the practice list to close" practice_list_closed
  practice_started
}
practice_list_closed() { ! stage_row_lit "$1" "$row"; }

# The practice run on the screen; its seconds, on the clock and of the game's time, count
# from here.
practice_started() {
  wait_for 120 "the practice run" in_play
  play_start=$SECONDS
  play_start_frame=$(game_frames)
}

# Shot held and the player sweeping from side to side with Skip held (conversations pass)
# until $2 seconds of the game's time have been played, then the road wave's screenshot $1.
shoot_road() {
  local shot=$1 frames
  to_frames frames "$2"
  xdotool keydown Control_L
  while [ $(($(game_frames) - play_start_frame)) -lt "$frames" ]; do sweep; done
  xdotool keyup Control_L
  shoot "$shot"
  stage_shots+=("$shot")
}

# Stop $1 of the launcher reached at full speed; the player sweeps with Shot held while the
# attack's opening passes and its bullets fill the field, then screenshot $2, which must show
# the boss's health bar, and with "card" as $3 the card's name and labels too. Carrying the
# run on is the machine's work, as fast as it goes and bounded in frames by the launcher
# itself, so it is given generous seconds on the clock.
shoot_attack() {
  local stop=$1 shot=$2 kind=${3:-attack} end=$((SECONDS + 300))
  alive
  kill -USR1 "$game_pid"
  while [ "$SECONDS" -lt "$end" ]; do
    grep -q "stage-launcher: stop $stop[: ]" "$work/game.log" && break
    alive
    sleep 0.1
  done
  grep -q "stage-launcher: stop $stop:" "$work/game.log" ||
    fail "stop $stop not reached: $(grep stage-launcher "$work/game.log" | tail -n1)"
  sweep
  sweep
  # On a slow machine the card's name may come a little after two sweeps.
  if [ "$kind" = card ]; then
    wait_for 60 "$(basename "$shot") to show the attack and its card" attack_and_card
  else
    wait_for 60 "$(basename "$shot") to show the attack" boss_attacking
  fi
  cp "$probe" "$shot"
  stage_shots+=("$shot")
}
attack_and_card() { boss_attacking "$1" && card_shown "$1"; }

# Every screenshot shows something, the window closes as a player closes it, exit code 0.
end_stage_run() {
  local shot names=""
  for shot in "${stage_shots[@]}"; do
    not_blank "$shot"
    names+=" $(basename "$shot")"
  done
  local frames=$(($(game_frames) - play_start_frame))
  close_game
  echo "$play_name: screenshots in $screens:$names; $((frames / 60)) s of the game's time shown in $((SECONDS - play_start)) s"
}
