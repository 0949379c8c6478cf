#!/usr/bin/env bash
# The real window under Xvfb: it opens at 960 x 640, shows the loading cover, and a real
# click reaches the engine as finger 1 at the content point under it.
# Usage: window_test.sh VESK [WORKDIR [ASSETS]]   (WORKDIR: where to start it from, since the
# installed game must find its assets from anywhere; ASSETS: the folder the game reads, by
# default the source tree's)
set -euo pipefail

here=$(dirname "$(realpath "$0")")
vesk=$(realpath "$1")
workdir=${2:-$PWD}
assets=${3:-$here/../../assets}


source "$here/../../scripts/lib/xvfb.sh"
need_tools "window test" Xvfb xdotool import

start_xvfb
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

# The loading cover, as a player sees it while start-up loads (about its first 1.5 s):
# the content area (the whole window, at scale 2) opaque black, and the spinner's 64-point
# square at its centre. Shots start once the game says its first frame is up, and go on until
# one shows the cover, since the server may show the frame a little later. The advertising views
# (the banner along the bottom edge, the self icon ad in the top right corner) stand above
# everything from start-up on, so they are left out of the black.
for _ in $(seq 50); do
    grep -q '^frame shown$' "$tmp/console" && break
    kill -0 "$vesk_pid" 2>/dev/null || fail "the game ended before it drew"
    sleep 0.1
done
grep -q '^frame shown$' "$tmp/console" || fail "the game drew no frame"
spinner=0
if [ -f "$assets/lib/Spinner/spinnerSprite.png" ] || [ -f "$assets/lib/Spinner/spinnerSprite@2x.png" ]; then
    spinner=1
fi
# The brightest channel of any pixel, 0 to 1.
brightest() { convert "$@" -separate -evaluate-sequence max -format '%[fx:maxima]' info:; }
covered=0
seen=
for _ in $(seq 12); do
    import -window "$window" "$tmp/shot.png" || fail "no screenshot"
    outside=$(brightest "$tmp/shot.png" -fill black -draw 'rectangle 412,252 547,387' \
        -draw 'rectangle 0,540 959,639' -draw 'rectangle 840,0 959,239')
    inside=$(brightest "$tmp/shot.png" -crop 128x128+416+256 +repage)
    seen="$seen $outside/$inside"
    if awk -v o="$outside" -v i="$inside" -v s="$spinner" 'BEGIN { exit !(o < 0.01 && (s == 0 || i > 0.2)) }'; then
        covered=1
        break
    fi
    sleep 0.1
done
[ -n "${VESK_WINDOW_SHOT:-}" ] && cp "$tmp/shot.png" "$VESK_WINDOW_SHOT"
if [ "$covered" = 0 ]; then
    want="black outside the centre's 128-pixel square"
    [ "$spinner" = 1 ] && want="$want, the spinner inside it"
    fail "no shot showed the loading cover ($want); brightest outside/inside, shot by shot:$seen"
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
# What start-up itself loads must be there; the title's and the rooms' pictures are checked by
# the walkthrough, which sees every view.
missing=$(sed -n 's/^missing asset: //p' "$tmp/console" | { grep -E '^(lib|particle|sound)/' || true; } | sort -u |
    paste -sd ',' | sed 's/,/, /g')
[ -z "$missing" ] || fail "assets missing: $missing"

# The game ends cleanly when asked to.
kill -TERM "$vesk_pid"
status=0
wait "$vesk_pid" || status=$?
vesk_pid=
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "window test passed"
