#!/usr/bin/env bash
# CI stage: the Debian package of the Linux program, made from the ci build: packed by cpack,
# its desktop entry and AppStream metadata validated as packed, installed with apt, and the
# installed program started on a private display until its window shows; removed again at the
# end. Assumes the ci build and the packages of the test script. Prints its wall time at the end.
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$SECONDS
source scripts/private_display.sh

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
out=$PWD/build/package
unpacked=$(mktemp -d)
installed=false
tessaly_pid=""
cleanup() {
    [ -z "$tessaly_pid" ] || kill "$tessaly_pid" 2>/dev/null || true
    stop_private_display
    if $installed; then
        "${sudo_cmd[@]}" apt-get remove -y -qq tessaly >/dev/null || true
    fi
    rm -rf "$unpacked"
    echo "linux package stage: $((SECONDS - start)) s"
}
trap cleanup EXIT

rm -rf "$out"
(cd build/ci && cpack -G DEB -B "$out" >/dev/null)
deb=$(find "$out" -maxdepth 1 -name 'tessaly_*.deb')
[ -n "$deb" ] || { echo "cpack made no package" >&2; exit 1; }
echo "== $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"

dpkg-deb -x "$deb" "$unpacked"
for program in tessaly tessaly-cut-pictures tessaly-inspect; do
    [ -x "$unpacked/usr/bin/$program" ] || { echo "the package lacks $program" >&2; exit 1; }
done
for page in instructions.html practice.html; do
    [ -f "$unpacked/usr/share/tessaly/$page" ] || { echo "the package lacks $page" >&2; exit 1; }
done
for size in 16 24 32 48 64 128 256; do
    icon=$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/tessaly.png
    [ -f "$icon" ] || { echo "the package lacks the $size-pixel icon" >&2; exit 1; }
done
desktop-file-validate "$unpacked/usr/share/applications/tessaly.desktop"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$deb" >/dev/null
installed=true
[ "$(command -v tessaly)" = /usr/bin/tessaly ] || { echo "tessaly is not on the path" >&2; exit 1; }

start_private_display 1280x800x24
# Its settings stay with this run: the user's own are not touched.
XDG_CONFIG_HOME="$unpacked/config" NO_AT_BRIDGE=1 /usr/bin/tessaly >"$unpacked/tessaly.log" 2>&1 &
tessaly_pid=$!
caption='Tessaly 4.0 - Pogo version'
for _ in $(seq 1 200); do
    if xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1; then
        echo "the installed tessaly shows its window"
        exit 0
    fi
    kill -0 "$tessaly_pid" 2>/dev/null || break
    sleep 0.1
done
echo "the installed tessaly did not show its window:" >&2
cat "$unpacked/tessaly.log" >&2
exit 1
