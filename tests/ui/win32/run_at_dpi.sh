#!/usr/bin/env bash
# Runs a Win32 test program under Wine once per DPI given, each time with the screen's
# LogPixels set to that DPI, and tells the program the DPI it should find
# (TESSALY_TEST_DPI):
#     run_at_dpi.sh program.exe "gtest filter" 120 144 192
# Wine reads LogPixels when its server starts, so each DPI needs a server of its own; the runs
# share one copy of the caller's prefix (WINEPREFIX, made by the Windows stage), so that the
# caller's server and its prefix are left as they were. Fails on the first run that fails.
set -euo pipefail
program=$1
filter=$2
shift 2
: "${WINEPREFIX:?the Wine prefix to copy}"
wine=${TESSALY_WINE:-wine}

copy=$(mktemp -d)
end_server() {
    WINEPREFIX=$copy wineserver -k 2>/dev/null || true
    WINEPREFIX=$copy wineserver -w 2>/dev/null || true
}
cleanup() {
    end_server
    rm -rf "$copy"
}
trap cleanup EXIT
cp -a "$WINEPREFIX/." "$copy/"
export WINEPREFIX=$copy

for dpi in "$@"; do
    start=$SECONDS
    end_server
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1
    end_server
    # Wine's service processes live as long as the server: started here with their output sent
    # nowhere, not by the test program, whose output the test runner reads until it closes.
    wineboot >/dev/null 2>&1
    echo "=== at $dpi DPI"
    TESSALY_TEST_DPI=$dpi "$wine" "$program" --gtest_filter="$filter"
    echo "=== $dpi DPI took $((SECONDS - start)) s"
done
