# Sourced by the scripts that drive the real window: a work folder, a private Xvfb display, and
# the clean-up of both and of the game (whose pid the caller keeps in vesk_pid) at exit.
# fail prints the game's console, which the caller writes to "$tmp/console".

need_tools() {
    local what=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$what needs $tool (scripts/test installs it)"; exit 1; }
    done
}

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
    tail -n 60 "$tmp/console" 2>/dev/null || true
    exit 1
}

# Xvfb picks a free display number itself and tells it on a pipe.
start_xvfb() {
    exec 3<> >(:)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local display
    read -r -t 10 display <&3 || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
    exec 3<&-
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY
}
