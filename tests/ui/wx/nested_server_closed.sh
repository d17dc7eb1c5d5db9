#!/usr/bin/env bash
# The user closes the window of Tessaly's nested X server while Tessaly runs: Tessaly stays up
# (GTK's handler for a lost X connection would end it), and opening the game again starts a new
# nested server. The session is taken for a Wayland one on a private Xvfb with openbox, so that
# the game opens in the nested server; a stand-in browser keeps it quick (no Chromium).
# Usage: tests/ui/wx/nested_server_closed.sh tessaly
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../../scripts/private_display.sh"

command -v Xephyr >/dev/null || { echo "skipped: Xephyr is not installed"; exit 77; }

work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # The stand-in browsers, each in a process group of its own.
    for file in "$work"/browser.*; do
        [ -f "$file" ] && kill "$(cat "$file")" 2>/dev/null || true
    done
    stop_private_display
    rm -rf "$work"
}
trap finish EXIT
start_private_display 1024x768x24
export NO_AT_BRIDGE=1 XDG_SESSION_TYPE=wayland XDG_CACHE_HOME="$work/cache" HOME="$work/home"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
mkdir -p "$work/bin" "$HOME"
printf '#!/bin/sh\necho $$ > "%s/browser.$$"\nexec sleep 60\n' "$work" >"$work/bin/chromium"
chmod +x "$work/bin/chromium"
export PATH="$work/bin:$PATH"

fail() {
    echo "nested server closed: $*" >&2
    cat "$work/tessaly.log" >&2
    exit 1
}

"$program" >"$work/tessaly.log" 2>&1 &
tessaly=$!
pids+=("$tessaly")
poll_until 200 xdotool search --onlyvisible --name "^Tessaly 4" || fail "no main window"
main=$(xdotool search --onlyvisible --name "^Tessaly 4" | head -n1)
# The one-time explanation of hidden browsers comes first.
poll_until 100 xdotool search --onlyvisible --name "^Tessaly on Wayland$" ||
    fail "no explanation of hidden browsers"
explanation=$(xdotool search --onlyvisible --name "^Tessaly on Wayland$" | head -n1)
xdotool windowactivate --sync "$explanation" key Return
poll_until 50 sh -c '! xdotool search --onlyvisible --name "^Tessaly on Wayland$"' ||
    fail "the explanation stayed open"

nested_server() { pgrep -P "$tessaly" -x Xephyr; }
# Rooms > Pogo: the game's page, opened in the nested server.
open_the_game() {
    # Typed to the focused window: GTK ignores keys sent to a window (XSendEvent).
    xdotool windowactivate --sync "$main"
    for key in F10 Right Down Return; do
        sleep 0.3
        xdotool key "$key"
    done
}
open_the_game
poll_until 100 nested_server || fail "no nested server after opening the game"
first=$(nested_server)
# Tessaly reads there on its next ticks (every half second); then the user closes the server's
# window, and the next tick finds the connection lost.
sleep 1
kill "$first"
sleep 1.5
kill -0 "$tessaly" 2>/dev/null || fail "Tessaly ended with the nested server"

open_the_game
poll_until 100 sh -c "pgrep -P $tessaly -x Xephyr | grep -qvx $first" ||
    fail "opening the game again started no new nested server"
sleep 1
kill -0 "$tessaly" 2>/dev/null || fail "Tessaly ended in the new nested server"
echo "nested server closed: Tessaly stayed up and opened the game again"
