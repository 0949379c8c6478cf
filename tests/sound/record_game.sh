#!/usr/bin/env bash
# Records what the real game plays: under Xvfb, with SDL's disk audio driver, a player
# continues a saved game whose radio knobs stand at 6, 1, 3, walks to the radio with real
# clicks and switches it on. The recording must hold the weather throughout and the six
# knocks of the code in order; analyse_recording.py measures it.
# Usage: record_game.sh VESK [OUT_DIR]   (OUT_DIR keeps the recording and its spectrogram)
set -euo pipefail

here=$(dirname "$(realpath "$0")")
vesk=$(realpath "$1")
out=${2:-}

# The measuring wants numpy; without it the test is skipped rather than failed.
/usr/bin/python3 -c 'import numpy' 2>/dev/null || { echo "the recording's analysis needs python3-numpy"; exit 77; }

source "$here/../../scripts/lib/xvfb.sh"
need_tools "the recording" Xvfb xdotool

start_xvfb

# A game under way, the radio tuned but switched off (the power is never saved).
mkdir "$tmp/documents"
printf '%s' '{"game_start":1,"switch1_nim":6,"switch2_nim":1,"switch3_nim":3}' >"$tmp/documents/Game_Data"
printf '{}' >"$tmp/documents/isFirstAccess"

# The disk driver writes the mixer's own output: signed 16-bit little-endian stereo at 44100 Hz.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/game.raw"
"$vesk" --documents "$tmp/documents" --trace-input >"$tmp/stdout" 2>"$tmp/console" &
vesk_pid=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Vesk$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$vesk_pid" 2>/dev/null || fail "the game ended before its window opened"
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Vesk"

# A click at a content point; the window shows the 480 x 320 content at scale 2. It waits until
# the game has seen one more release there than before.
click() {
    local line="touch 1 ended $1.0 $2.0" before n
    before=$(grep -c "^$line$" "$tmp/console" || true)
    xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) click 1
    for n in $(seq 30); do
        [ "$(grep -c "^$line$" "$tmp/console" || true)" -gt "$before" ] && return
        sleep 0.1
    done
    fail "the click at $1, $2 did not reach the game"
}

# The scene the game last entered.
scene() { sed -n 's/^scene //p' "$tmp/console" | tail -n1; }

# Waits until the game has entered a scene, whatever speed this machine runs it at, then for
# that scene's fades (in game time, which may lag the wall's).
reach() {
    for _ in $(seq 300); do
        [ "$(scene)" = "$1" ] && { sleep "${2:-0.5}"; return; }
        kill -0 "$vesk_pid" 2>/dev/null || fail "the game ended"
        sleep 0.1
    done
    fail "never reached $1"
}

reach scene.Opening 2.5
click 110 240   # Continue
# The tutorial card fades in on game time, which a loaded machine runs late: Play again while the
# title stays (on the title itself nothing lies there).
for _ in $(seq 10); do
    sleep 1.5
    [ "$(scene)" = scene.Opening ] || break
    click 340 230   # the tutorial card's Play
done
reach scene.vesk.main_a 4
click 27 195    # wall A's left arrow: wall D
reach scene.vesk.main_d
click 170 190   # the desk
reach scene.vesk.main_d_desk
click 215 65    # the radio
reach scene.vesk.main_d_desk_radio
click 365 165   # the power
# the knocks begin a second later; one pass is six knocks of 500 ms and a 1000 ms pause
sleep 6.0
kill -TERM "$vesk_pid"
wait "$vesk_pid" || true
vesk_pid=

[ -s "$tmp/game.raw" ] || fail "the disk audio driver wrote nothing"
args=("$tmp/game.raw")
if [ -n "$out" ]; then
    mkdir -p "$out"
    cp "$tmp/game.raw" "$out/game.raw"
    args+=(--png "$out/game.png")
fi
/usr/bin/python3 "$here/analyse_recording.py" "${args[@]}"
