#!/usr/bin/env bash
# CI stage: the Windows build (the windows preset, MinGW-w64) and its tests run through Wine:
# the portable subsystems' tests, so that the compiler, C++ library and file system of Windows
# meet the code, and the Win32 desktop against real windows; then the package a user downloads
# (the windows-release preset: the zip and the installer), installed, started and uninstalled.
# Wine runs in a prefix of its own under the build folder, made fresh each time, on a private
# Xvfb display with openbox; only the processes started here are ended.
# Assumes the packages of the test script are installed. Prints its wall time at the end.
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$SECONDS

build_dir=build/windows
prefix=$PWD/$build_dir/wineprefix
source scripts/private_display.sh

cleanup() {
    if [ -d "$prefix" ]; then
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    fi
    stop_private_display
    echo "windows stage: $((SECONDS - start)) s"
}
trap cleanup EXIT

# The portable libraries, the Win32 desktop and their test programs; nothing else of the tree.
cmake --preset windows
cmake --build --preset windows --target windows_tests
echo "windows stage: built in $((SECONDS - start)) s"

# The package a user downloads, built optimised in a folder of its own: the zip and the installer.
release_dir=build/windows-release
cmake --preset windows-release >/dev/null
cmake --build --preset windows-release
rm -f "$release_dir"/Tessaly-*-windows-x64*
(cd "$release_dir" && cpack >/dev/null)
zip=$(find "$release_dir" -maxdepth 1 -name 'Tessaly-*-windows-x64.zip')
installer=$(find "$release_dir" -maxdepth 1 -name 'Tessaly-*-windows-x64-setup.exe')
[ -n "$zip" ] && [ -n "$installer" ] || { echo "cpack made no zip or no installer" >&2; exit 1; }
zip_files=$(python3 -m zipfile -l "$zip")
for file in Tessaly.exe TessalyPractice.exe instructions.html; do
    grep -q "/$file " <<<"$zip_files" || { echo "the zip lacks $file" >&2; exit 1; }
done
echo "windows stage: packed $(basename "$zip") and $(basename "$installer")" \
    "at $((SECONDS - start)) s"

start_private_display 1280x1024x24

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$prefix"
wineboot -i >/dev/null 2>&1
wineserver -w
# One server for every test program: without it each program starts a server of its own, and
# one that starts while the last one is shutting down loses its connection ("recvmsg:
# Connection reset by peer"). Wine's own service processes (services, the desktop's explorer)
# live as long as the server, so they are started here by wineboot, with this script's output
# sent nowhere: started by the first test instead, they would hold that test's output open and
# the test runner would wait on it until the test's time ran out. The cleanup ends them all.
wineserver -p
wineboot >/dev/null 2>&1
echo "windows stage: Wine prefix ready at $((SECONDS - start)) s"

ctest --preset windows -L windows
echo "windows stage: tests done at $((SECONDS - start)) s"

scripts/ci/windows_package.sh "$installer"
