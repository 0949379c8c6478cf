#!/usr/bin/env bash
# The safe's chord lock opened in the real window with the mouse alone: from the title's
# Continue to the safe by clicks, then 2, 1 with 6, 4, 3 with 5, the pairs pressed together by
# Shift-clicking both and letting Shift go. Usage: safe_mouse_test.sh VESK
set -euo pipefail

vesk=$(realpath "$1")

source "$(dirname "$(realpath "$0")")/../../scripts/lib/xvfb.sh"
need_tools "safe test" Xvfb xdotool python3

start_xvfb
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# A game under way with both of the picture's bolts out; everything else as a new game has it.
mkdir "$tmp/documents"
python3 - "$tmp/documents" <<'PY'
import json, sys
folder = sys.argv[1]
json.dump({"game_start": 1, "picture_bolt1": 1, "picture_bolt2": 1}, open(folder + "/Game_Data", "w"))
json.dump({}, open(folder + "/isFirstAccess", "w"))
PY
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

# Content points are window pixels halved: the window opens at 960 x 640.
click() { xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) click 1; sleep 0.3; }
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
chord() {
    xdotool keydown shift
    click "$1" "$2"
    click "$3" "$4"
    xdotool keyup shift
    sleep 0.5
}

reach scene.Opening 2.5
click 110 240             # Continue
# The card that leads into the house fades in on game time, which a loaded machine runs late:
# click again while the title stays (on the title itself nothing lies there).
for _ in $(seq 10); do
    sleep 1.5
    [ "$(scene)" = scene.Opening ] || break
    click 340 230         # into the house
done
reach scene.vesk.main_a 4 # past wall A's fade-in
click 452 195             # right arrow: wall B
reach scene.vesk.main_b
click 338 123             # the picture
reach scene.vesk.main_b_picture
click 245 130             # swing it open
sleep 0.5
click 315 180             # the safe's switches
reach scene.vesk.main_b_picture_key2
click 239 110             # 2
sleep 0.5
chord 156 110 322 194     # 1 with 6
click 156 194             # 4
sleep 0.5
chord 322 110 239 194     # 3 with 5
reach scene.vesk.main_b_picture 0.5 # the lock's wait, then back to the picture, which saves

opened=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get("safety_key"))' "$tmp/documents/Game_Data")
[ "$opened" = 1 ] || fail "the safe did not open (safety_key is $opened)"
grep -q '^touch 10[12] began' "$tmp/console" || fail "no Shift chord reached the game"
echo "safe test passed"
