#!/bin/bash
# Starts the program with a fresh home folder, on the offscreen platform or
# under a private Xvfb server, and checks that it is still running after the
# splash time. Usage: program-starts.sh PROGRAM offscreen|xvfb
set -u
program="$1"
mode="$2"
home="$(mktemp -d)"
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

case "$mode" in
offscreen)
    export QT_QPA_PLATFORM=offscreen
    ;;
xvfb)
    if ! command -v Xvfb >/dev/null; then
        echo "Xvfb is not installed"; exit 1
    fi
    display=":$((90 + RANDOM % 400))"
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xpid=$!
    sleep 1
    export DISPLAY="$display" QT_QPA_PLATFORM=xcb
    ;;
esac

"$program" &
pid=$!
sleep 4
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "the program ended early with status $?"
    exit 1
fi
echo "the program is running ($mode)"
exit 0
