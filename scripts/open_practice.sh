#!/usr/bin/env bash
# Opens the practice game's web page in a Chromium app window of exactly the game's page size,
# for trying it by hand.
# Usage: scripts/open_practice.sh [difficulty 0..4] [seed] [page.html]
# Without a page it takes the newest build/*/practice/web/practice.html (build it with
# `cmake --build --preset dev --target tessaly-practice-page`).
set -euo pipefail
cd "$(dirname "$0")/.."

difficulty=${1:-0}
seed=${2:-1}
page=${3:-}
if [ -z "$page" ]; then
    page=$(ls -t build/*/practice/web/practice.html 2>/dev/null | head -n 1 || true)
fi
if [ -z "$page" ] || [ ! -f "$page" ]; then
    echo "no practice.html found; build the tessaly-practice-page target first" >&2
    exit 1
fi
chromium=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$chromium" ]; then
    echo "Chromium is not installed (apt-get install chromium)" >&2
    exit 1
fi

profile=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-practice-profile.XXXXXX")
trap 'rm -rf "$profile"' EXIT

# --test-type hides the bar about unsupported flags, which would push the page down.
"$chromium" --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --test-type --user-data-dir="$profile" \
    --window-size=848,600 --window-position=40,40 \
    --app="file://$(realpath "$page")?difficulty=$difficulty&seed=$seed"
