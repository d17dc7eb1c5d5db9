#!/usr/bin/env bash
# Tessaly on a Wayland session: a headless weston with Xwayland of its own (a private runtime
# folder and socket, so a developer's own session is never reached), then
#   1. a native Wayland Chromium: the status line says browsers are hidden, explained once;
#   2. the practice page opened as the menu command opens it: Chromium in Tessaly's nested
#      Xephyr server, where a whole game on the easiest level is played.
# Usage: wayland_session_test.sh TESSALY_HEADLESS PRACTICE_PAGE
# Exit 0 passed, 1 failed, 77 skipped (a program missing).
set -uo pipefail
runner=$1
page=$2
source "$(dirname "$0")/../../scripts/poll.sh"
source "$(dirname "$0")/../../scripts/practice_chromium.sh"

for program in weston Xwayland Xephyr; do
    command -v "$program" >/dev/null || { echo "skipped: $program is not installed"; exit 77; }
done
practice_chromium_program >/dev/null || { echo "skipped: Chromium is not installed"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-wayland.XXXXXX")
chmod 700 "$work"
socket="tessaly-test-$$"
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache" HOME="$work/home"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
unset WAYLAND_DISPLAY DISPLAY
weston --backend=headless-backend.so --socket="$socket" --xwayland --idle-time=0 \
    >"$work/weston.log" 2>&1 &
pids+=($!)
poll_until 150 grep -q "listening on display" "$work/weston.log" ||
    { echo "weston with Xwayland did not start"; cat "$work/weston.log"; exit 1; }
export DISPLAY=$(grep -o "listening on display :[0-9]*" "$work/weston.log" | head -n1 |
    awk '{print $4}')
export WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland
echo "weston on $WAYLAND_DISPLAY, Xwayland on $DISPLAY"
failed=0

# 1. A browser the user starts opens a Wayland window, out of X11's sight.
start_practice_chromium "$work/user-profile" "file://$page?difficulty=0&seed=1" \
    "$work/user-chromium.log" --ozone-platform=wayland || exit 1
pids+=("$practice_chromium_pid")
sleep 3
"$runner" --monitor-only --seconds 4 >"$work/hidden.log" 2>&1
if grep -q "status: Browsers hidden (Wayland)" "$work/hidden.log" &&
    [ "$(grep -c '^explanation:' "$work/hidden.log")" = 1 ] &&
    ! grep -q "status: Game Not Found" "$work/hidden.log"; then
    echo "passed: hidden browsers are said and explained once"
else
    echo "FAILED: no hidden-browser status or explanation"; cat "$work/hidden.log"; failed=1
fi
kill "$practice_chromium_pid" 2>/dev/null

# 2. The practice page through the program's own launcher: a whole game in the nested server.
start=$(date +%s)
"$runner" --open-practice --games 1 --seconds 420 >"$work/nested.log" 2>&1
status=$?
echo "whole game in the nested server: exit $status after $(( $(date +%s) - start )) s"
if [ "$status" = 0 ] && grep -q "in the nested X server" "$work/nested.log"; then
    echo "passed: a whole game played in the nested server"
else
    echo "FAILED: the game in the nested server"; tail -n 30 "$work/nested.log"; failed=1
fi
exit "$failed"
