#!/usr/bin/env bash
# Runs Tessaly's main job: the assistant playing the practice game in a Chromium app window.
# Usage: scripts/play.sh [games] [difficulty 0..4] [seed]   (defaults 1, 2 (Hard), 3; as root
# or with sudo rights on a Debian machine)
# Installs what it needs, builds with the dev preset, and plays on $DISPLAY; without a display
# it starts its own Xvfb with openbox. Everything it starts is ended when it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-1}
difficulty=${2:-2}
seed=${3:-3}

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^$/d' scripts/packages.txt)
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends \
    "${packages[@]}"

cmake --preset dev
cmake --build --preset dev --target tessaly-headless tessaly-practice-page
runner=build/dev/tools/headless_runner/tessaly-headless
page=build/dev/practice/web/practice.html

pids=()
workdir=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-play.XXXXXX")
cleanup() {
    # Newest first: the browser, then the window manager, then the server.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$workdir"
}
trap cleanup EXIT

wait_until() {  # seconds, command...
    local limit=$(($1 * 10))
    shift
    for ((n = 0; n < limit; n++)); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

if [ -z "${DISPLAY:-}" ]; then
    number=90
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    export DISPLAY=":$number"
    echo "Starting Xvfb and openbox on $DISPLAY"
    Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    wait_until 15 xprop -root || { echo "Xvfb did not start on $DISPLAY" >&2; exit 1; }
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    # Openbox announces what it supports once it manages the screen.
    wait_until 15 sh -c 'xprop -root _NET_SUPPORTED | grep -q "="' ||
        { echo "openbox did not start" >&2; exit 1; }
    sleep 1
fi

chromium=$(command -v chromium || command -v chromium-browser)
echo "Opening the practice page in Chromium"
# --test-type hides the bar about unsupported flags, which would push the page down.
"$chromium" --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --test-type --user-data-dir="$workdir/profile" \
    --window-size=848,600 --window-position=40,40 \
    --app="file://$(realpath "$page")?difficulty=$difficulty&seed=$seed" >"$workdir/chromium.log" 2>&1 &
pids+=($!)

echo "Playing $games game(s)"
status=0
"$runner" --games "$games" --seconds $((600 * games)) || status=$?
exit "$status"
