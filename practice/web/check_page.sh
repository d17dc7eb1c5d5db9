#!/usr/bin/env bash
# Opens the practice page from disk in headless Chromium for Easy game seed 1 and checks what
# the browser shows: the title names game 1, and a screenshot of the window matches the picture
# the native game draws for the same game, pixel for pixel.
# Usage: check_page.sh <chromium> <practice.html> <tessaly-practice-page-check> [<keep dir>]
# With a keep dir, the screenshot and the native picture are left there to look at.
set -uo pipefail

if [ $# -lt 3 ]; then
    echo "usage: $0 <chromium> <practice.html> <tessaly-practice-page-check> [<keep dir>]" >&2
    exit 2
fi
chromium=$1
page=$(realpath "$2")
checker=$3
keep=${4:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-page.XXXXXX")
browser_pid=""
cleanup() {
    if [ -n "$browser_pid" ]; then
        kill "$browser_pid" 2>/dev/null
        wait "$browser_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

url="file://$page?difficulty=0&seed=1"

# run_browser <seconds> <stdout file> <chromium arguments...>: one headless run on a profile of
# its own, ended by its process id when it takes too long.
run_browser() {
    local limit=$1 output=$2
    shift 2
    "$chromium" --headless --no-sandbox --disable-gpu --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync --test-type \
        --hide-scrollbars --user-data-dir="$work/profile-$RANDOM" --window-size=848,600 \
        --virtual-time-budget=5000 "$@" "$url" >"$output" 2>>"$work/chromium.log" &
    browser_pid=$!
    local tenths=0
    while kill -0 "$browser_pid" 2>/dev/null; do
        if [ "$tenths" -ge $((limit * 10)) ]; then
            echo "chromium did not finish within $limit s" >&2
            kill "$browser_pid" 2>/dev/null
            wait "$browser_pid" 2>/dev/null
            browser_pid=""
            return 1
        fi
        sleep 0.1
        tenths=$((tenths + 1))
    done
    local status=0
    wait "$browser_pid" || status=$?
    browser_pid=""
    if [ "$status" -ne 0 ]; then
        echo "chromium exited with status $status; its log:" >&2
        tail -n 20 "$work/chromium.log" >&2
    fi
    return "$status"
}

failed=0

# The title, as the page sets it once the module runs. The first start of a new machine takes
# some seconds; the limits leave room for it.
if run_browser 90 "$work/dom.html" --dump-dom; then
    title=$(grep -o '<title>[^<]*</title>' "$work/dom.html" | sed 's/<[^>]*>//g')
    echo "title: $title"
    expected="Tessaly practice — game 1, 0/50 placed"
    if [ "$title" != "$expected" ]; then
        echo "FAIL: expected the title \"$expected\"" >&2
        failed=1
    fi
else
    failed=1
fi

if run_browser 90 /dev/null --screenshot="$work/screenshot.png"; then
    native_out=()
    if [ -n "$keep" ]; then
        mkdir -p "$keep"
        cp "$work/screenshot.png" "$keep/screenshot.png"
        native_out=("$keep/native.png")
    fi
    if ! "$checker" "$work/screenshot.png" 0 1 "${native_out[@]}"; then
        echo "FAIL: the screenshot differs from the native picture" >&2
        failed=1
    fi
else
    failed=1
fi

exit "$failed"
