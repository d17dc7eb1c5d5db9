#!/usr/bin/env bash
# The tray icon's menu on a real XEmbed tray (trayer) on a private Xvfb with openbox: the
# program minimized to the tray, a right button held a second on the icon, the menu there after
# the release, and "Restore" chosen from it brings the window back and takes the icon away.
# Usage: tests/ui/wx/tray_menu.sh tessaly
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../../scripts/private_display.sh"

work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_private_display
    rm -rf "$work"
}
trap finish EXIT
start_private_display 1024x768x24
export NO_AT_BRIDGE=1

fail() {
    echo "tray menu: $*" >&2
    xwininfo -root -tree | grep -i -E "tessaly|trayer" >&2 || true
    cat "$work/tessaly.log" >&2
    exit 1
}

# A session bus without a StatusNotifierWatcher, as on most desktops with an XEmbed tray: the
# icon goes to the XEmbed tray all the same.
if command -v dbus-daemon >/dev/null; then
    dbus-daemon --session --nofork --print-address=1 --address="unix:dir=$work" \
        >"$work/bus" 2>/dev/null &
    pids+=($!)
    poll_until 100 test -s "$work/bus" || fail "no private session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
fi

# The tray's panel at the top right; the icon is its only client.
trayer --edge top --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
pids+=($!)
poll_until 100 xdotool search --class trayer || fail "trayer did not start"

# A copy with its own settings file beside it: minimize to the tray.
cp "$program" "$work/tessaly"
printf '[GENERAL]\r\nMinimizeToTray:=1\r\n' >"$work/Quenlo.ini"
"$work/tessaly" >"$work/tessaly.log" 2>&1 &
pids+=($!)
poll_until 200 xdotool search --onlyvisible --name "^Tessaly 4" || fail "no main window"
main=$(xdotool search --onlyvisible --name "^Tessaly 4" | head -n1)

# The icon: the window of Tessaly's class inside the tray's panel.
icon_window() {
    xwininfo -root -tree | awk '
        { indent = match($0, /[^ ]/) }
        inside && indent <= panel { exit }
        inside && /"tessaly"/ { print $1; exit }
        /"panel": \("panel" "trayer"\)/ { inside = 1; panel = indent }'
}
has_icon() { [ -n "$(icon_window)" ]; }
has_no_icon() { [ -z "$(icon_window)" ]; }
xdotool windowminimize "$main"
poll_until 100 has_icon || fail "no icon in the tray"
# A press at once after the icon appeared in the panel went unanswered in one run of five; the
# tray is still embedding it then. Users do not click that fast.
sleep 1
read -r x y w h < <(xwininfo -id "$(icon_window)" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width/ {w=$NF} /Height/ {h=$NF} END {print x, y, w, h}')

# The menu: a viewable override-redirect window of Tessaly's, taller than a tooltip.
menu_geometry() {
    for id in $(xdotool search --onlyvisible --class tessaly); do
        xwininfo -id "$id" 2>/dev/null | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
            /Height/ {h=$NF} /Override Redirect State: yes/ {o=1}
            END {if (o && h >= 60) print x, y}'
    done
}
has_menu() { [ -n "$(menu_geometry)" ]; }
xdotool mousemove $((x + w / 2)) $((y + h / 2)) mousedown 3 sleep 1 mouseup 3
poll_until 50 has_menu || fail "no menu after a right button held a second"
sleep 1
read -r mx my < <(menu_geometry) || fail "the menu closed by itself"

# "Restore" is the first item.
xdotool mousemove $((mx + 40)) $((my + 16)) click 1
poll_until 50 sh -c "xprop -id $main WM_STATE | grep -q 'window state: Normal'" ||
    fail "Restore did not bring the window back"
poll_until 50 has_no_icon || fail "the icon stayed in the tray"
echo "tray menu: opened after the release, Restore brought the window back"
