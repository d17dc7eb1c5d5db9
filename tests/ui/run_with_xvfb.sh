#!/usr/bin/env bash
# Runs a command on a private Xvfb with openbox (a free display number, ended afterwards), so
# view tests never share a server with another run.
set -euo pipefail
number=120
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
done
export DISPLAY=":$number"
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
manager=""
cleanup() {
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 1 150); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
done
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
for _ in $(seq 1 150); do
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q "=" && break
    sleep 0.1
done
# No desktop session: nothing should try to reach accessibility or settings services.
export NO_AT_BRIDGE=1
"$@"
