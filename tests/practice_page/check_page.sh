#!/usr/bin/env bash
# Opens the practice page from disk in headless Chromium for Easy game seed 1 and checks what
# the browser shows: the title names game 1, and a screenshot of the window matches the picture
# the native game draws for the same game, pixel for pixel. The browser is watched through its
# debugging port until the page's module has run and drawn (within a bounded wait); a fixed
# budget of time was not enough on the first start of a new machine with other tests beside it.
# Usage: check_page.sh <chromium> <practice.html> <tessaly-practice-page-check>
#        <tessaly-practice-page-probe> [<keep dir>]
# With a keep dir, the screenshot and the native picture are left there to look at.
set -uo pipefail

if [ $# -lt 4 ]; then
    echo "usage: $0 <chromium> <practice.html> <tessaly-practice-page-check>" \
        "<tessaly-practice-page-probe> [<keep dir>]" >&2
    exit 2
fi
chromium=$1
page=$(realpath "$2")
checker=$3
probe=$4
keep=${5:-}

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

# The first start of a new machine takes some seconds; the limit leaves room for it.
limit=120
expected="Tessaly practice — game 1, 0/50 placed"
profile="$work/profile"
"$chromium" --headless --no-sandbox --disable-gpu --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync --test-type \
    --hide-scrollbars --user-data-dir="$profile" --window-size=848,600 \
    --remote-debugging-port=0 "$url" >"$work/chromium.out" 2>>"$work/chromium.log" &
browser_pid=$!

# The browser writes the port it chose into the profile once it listens.
port=""
for ((tenths = 0; tenths < limit * 10; tenths++)); do
    if [ -s "$profile/DevToolsActivePort" ]; then
        port=$(head -n 1 "$profile/DevToolsActivePort")
        break
    fi
    if ! kill -0 "$browser_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "FAIL: chromium opened no debugging port within $limit s; its log:" >&2
    tail -n 20 "$work/chromium.log" >&2
    exit 1
fi

failed=0
if "$probe" "$port" "$expected" "$limit" "$work/screenshot.png" 848 600; then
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
    echo "FAIL: expected the title \"$expected\"" >&2
    failed=1
fi

exit "$failed"
