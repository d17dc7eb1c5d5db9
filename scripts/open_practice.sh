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
source scripts/practice_chromium.sh

profile=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-practice-profile.XXXXXX")
trap 'rm -rf "$profile"' EXIT

start_practice_chromium "$profile" \
    "file://$(realpath "$page")?difficulty=$difficulty&seed=$seed" /dev/stderr \
    --window-position=40,40 || exit 1
wait "$practice_chromium_pid"
