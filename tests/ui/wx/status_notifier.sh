#!/usr/bin/env bash
# The tray icon as a StatusNotifierItem, on a private session bus whose watcher and host are the
# test's own (status_notifier_host): the program minimized to the tray registers its item,
# whose Id, Title, Status and Menu a desktop can read; its window is hidden while the item is
# active; "Restore" chosen through the item's menu brings the window back and makes the item
# passive; minimized again, "Exit" chosen there ends the program.
# Usage: tests/ui/wx/status_notifier.sh tessaly status_notifier_host
set -euo pipefail
program=$1
host=$2
here=$(dirname "$0")
source "$here/../../../scripts/private_display.sh"

for tool in dbus-daemon xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
# Not grep -q on the pipe: its early exit would fail ldconfig under pipefail.
if ! /sbin/ldconfig -p | grep libayatana-appindicator3.so.1 >/dev/null; then
    echo "skipped: libayatana-appindicator3-1 is not installed"
    exit 77
fi

work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_private_display
    rm -rf "$work"
}
trap finish EXIT
start_private_display 1024x768x24
export NO_AT_BRIDGE=1 XDG_RUNTIME_DIR="$work" HOME="$work/home"
mkdir -p "$HOME"

fail() {
    echo "status notifier: $*" >&2
    echo "--- host" >&2
    cat "$work/host.log" >&2 || true
    echo "--- tessaly" >&2
    cat "$work/tessaly.log" >&2 || true
    exit 1
}

dbus-daemon --session --nofork --print-address=1 --address="unix:dir=$work" >"$work/bus" 2>"$work/bus.log" &
pids+=($!)
poll_until 100 test -s "$work/bus" || fail "no private session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# A copy with its own settings file beside it: minimize to the tray.
cp "$program" "$work/tessaly"
printf '[GENERAL]\r\nMinimizeToTray:=1\r\n' >"$work/Quenlo.ini"
"$work/tessaly" >"$work/tessaly.log" 2>&1 &
tessaly_pid=$!
pids+=($tessaly_pid)
poll_until 200 xdotool search --onlyvisible --name "^Tessaly 4" || fail "no main window"
main=$(xdotool search --onlyvisible --name "^Tessaly 4" | head -n1)

hidden="xwininfo -id $main | grep -q IsUnMapped"
shown="for i in \$(seq 50); do xprop -id $main WM_STATE | grep -q 'window state: Normal' && exit 0; sleep 0.1; done; exit 1"
"$host" "$DBUS_SESSION_BUS_ADDRESS" \
    active "run=$hidden" click=Restore passive "run=$shown" \
    "run=xdotool windowminimize $main" active click=Exit >"$work/host.log" 2>&1 &
host_pid=$!
pids+=($host_pid)
poll_until 100 grep -q "watcher: owns" "$work/host.log" || fail "the watcher did not start"

xdotool windowminimize "$main"
wait "$host_pid" || fail "the item did not do as asked"
poll_until 100 sh -c "! kill -0 $tessaly_pid 2>/dev/null" || fail "Exit did not end the program"
wait "$tessaly_pid" || fail "the program ended with status $?"
# The icon's picture lived in the runtime folder, and went with the item.
compgen -G "$work/tessaly-tray-*" >/dev/null && fail "the icon's folder was left behind"
# What a desktop reads of the item, for whoever looks at the log.
sed -n '/^registered/,/menu:/p' "$work/host.log"
echo "status notifier: registered, Restore and Exit from the item's menu worked"
