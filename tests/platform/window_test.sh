#!/usr/bin/env bash
# The real window under Xvfb: it opens at 960 x 640, shows what the game draws, and a real
# click reaches the engine as finger 1 at the content point under it.
# Usage: window_test.sh VESK [WORKDIR]   (WORKDIR: where to start it from; the installed game
# must find its assets from anywhere)
set -euo pipefail

vesk=$(realpath "$1")
workdir=${2:-$PWD}
# Set to 1 once start-up shows the loading cover.
expect_loading_cover=0

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "window test needs $tool (scripts/test installs it)"; exit 1; }
done

tmp=$(mktemp -d)
xvfb_pid=
vesk_pid=
cleanup() {
    [ -n "$vesk_pid" ] && kill "$vesk_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    echo "--- game console:"
    cat "$tmp/console" 2>/dev/null || true
    exit 1
}

# Xvfb picks a free display number itself and tells it on a pipe.
exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&3 || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
exec 3<&-
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

mkdir "$tmp/documents"
(cd "$workdir" && exec "$vesk" --documents "$tmp/documents" --trace-input) >"$tmp/stdout" 2>"$tmp/console" &
vesk_pid=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Vesk$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$vesk_pid" 2>/dev/null || fail "the game ended before its window opened"
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Vesk"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 960 ] && [ "$HEIGHT" = 640 ] || fail "window is ${WIDTH}x${HEIGHT}, not 960x640"

sleep 1
import -window "$window" "$tmp/shot.png" || fail "no screenshot"
[ -n "${VESK_WINDOW_SHOT:-}" ] && cp "$tmp/shot.png" "$VESK_WINDOW_SHOT"
# Start-up has had a second: the content area shows something drawn, black at its corners.
corner=$(convert "$tmp/shot.png" -format '%[pixel:p{4,4}]' info:)
case "$corner" in
srgb\(0,0,0\) | black | gray\(0\) | rgb\(0,0,0\)) ;;
*) fail "top-left corner is $corner, not black" ;;
esac
if [ "$expect_loading_cover" = 1 ]; then
    # The loading cover: opaque black with the spinner at the centre.
    centre=$(convert "$tmp/shot.png" -crop 64x64+448+288 -colorspace gray -format '%[fx:maxima]' info:)
    awk -v m="$centre" 'BEGIN { exit !(m > 0.2) }' || fail "no spinner at the centre of the loading cover"
fi

# A real click at the window's centre: content point (240, 160) at scale 2.
xdotool mousemove --window "$window" 480 320 click 1
for _ in $(seq 50); do
    grep -q '^touch 1 ended 240.0 160.0$' "$tmp/console" && break
    sleep 0.1
done
grep -q '^touch 1 began 240.0 160.0$' "$tmp/console" || fail "the click did not reach the engine"
grep -q '^touch 1 ended 240.0 160.0$' "$tmp/console" || fail "the click was not released"
# Escape is the back key.
xdotool key --window "$window" Escape
for _ in $(seq 50); do
    grep -q '^key back up$' "$tmp/console" && break
    sleep 0.1
done
grep -q '^key back down$' "$tmp/console" || fail "Escape did not reach the engine as the back key"
kill -0 "$vesk_pid" 2>/dev/null || fail "the back key ended the game"
if grep -q '^missing asset:' "$tmp/console"; then
    fail "assets missing"
fi

# The game ends cleanly when asked to.
kill -TERM "$vesk_pid"
status=0
wait "$vesk_pid" || status=$?
vesk_pid=
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "window test passed"
