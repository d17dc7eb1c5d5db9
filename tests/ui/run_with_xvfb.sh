#!/usr/bin/env bash
# Runs a command on a private Xvfb with openbox (a free display number, ended afterwards), so
# view tests never share a server with another run.
set -euo pipefail
# Xvfb picks the free display number itself (-displayfd) and takes its lock as it does: two
# runs started together that looked for a free number first could both pick the same one and
# end up sharing one server.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
server=$!
manager=""
cleanup() {
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 1 150); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
number=$(head -n1 "$display_file")
[ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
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
