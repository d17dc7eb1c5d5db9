#!/usr/bin/env bash
# tessaly-headless in the session as the window program is, on a private Xvfb with openbox:
#   lock         a screen locker on a private session bus says locked (as GNOME's and KDE's do,
#                over D-Bus): the status line says play is paused; without it, it does not.
#   nested-lost  on a session taken for Wayland the practice page opens in Tessaly's nested X
#                server (a stand-in browser, no Chromium); that server's window closed, the run
#                ends at once with "the game window went away" (3), not at its time limit.
# Usage: tests/headless_runner/headless_runner_session.sh tessaly-headless fake_screen_locker <case>
set -euo pipefail
runner=$1
locker=$2
case=$3
here=$(dirname "$0")
source "$here/../../scripts/private_display.sh"

work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for file in "$work"/browser.*; do
        [ -f "$file" ] && kill "$(cat "$file")" 2>/dev/null || true
    done
    stop_private_display
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "headless runner ($case): $*" >&2
    cat "$work/run.log" >&2 || true
    exit 1
}
start_private_display 1024x768x24
export XDG_CACHE_HOME="$work/cache" HOME="$work/home" XDG_RUNTIME_DIR="$work"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME"

case $case in
lock)
    command -v dbus-daemon >/dev/null || { echo "skipped: dbus-daemon is not installed"; exit 77; }
    dbus-daemon --session --nofork --print-address=1 --address="unix:dir=$work" \
        >"$work/bus" 2>"$work/bus.log" &
    pids+=($!)
    poll_until 100 test -s "$work/bus" || fail "no private session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    "$runner" --monitor-only --seconds 1 >"$work/run.log" 2>&1 || true
    grep -q "status: Paused: screen locked" "$work/run.log" && fail "paused with no locker"
    "$locker" "$DBUS_SESSION_BUS_ADDRESS" >"$work/locker.log" &
    pids+=($!)
    poll_until 100 grep -q "locker: owns" "$work/locker.log" || fail "the locker did not start"
    "$runner" --monitor-only --seconds 2 >"$work/run.log" 2>&1 || true
    grep -q "status: Paused: screen locked" "$work/run.log" || fail "not paused while locked"
    echo "headless runner: paused while the session's locker said locked"
    ;;
nested-lost)
    command -v Xephyr >/dev/null || { echo "skipped: Xephyr is not installed"; exit 77; }
    export XDG_SESSION_TYPE=wayland
    mkdir -p "$work/bin"
    printf '#!/bin/sh\necho $$ > "%s/browser.$$"\nexec sleep 60\n' "$work" >"$work/bin/chromium"
    chmod +x "$work/bin/chromium"
    export PATH="$work/bin:$PATH"
    # A copy with a page beside it for the launcher to serve; the stand-in never asks for it.
    cp "$runner" "$work/tessaly-headless"
    echo "<!doctype html><title>stand-in</title>" >"$work/practice.html"
    start=$(date +%s)
    "$work/tessaly-headless" --open-practice --seconds 60 >"$work/run.log" 2>&1 &
    run=$!
    pids+=($run)
    poll_until 150 grep -q "in the nested X server" "$work/run.log" ||
        fail "the page did not open in the nested server"
    sleep 0.5
    nested=$(pgrep -P "$run" -x Xephyr) || fail "no nested server"
    kill "$nested"
    status=0
    wait "$run" || status=$?
    [ "$status" = 3 ] || fail "exit status $status, not 3 (the game window went away)"
    grep -q "the game's X server has gone" "$work/run.log" || fail "the loss was not reported"
    echo "headless runner: ended $(( $(date +%s) - start )) s after start, the nested server gone"
    ;;
*)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac
