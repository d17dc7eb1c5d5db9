#!/usr/bin/env bash
# The Windows package as a user meets it, under Wine: the installer runs silently, the installed
# Tessaly.exe shows its main window, a second start hands over to it and ends, the installer run
# again closes the running Tessaly.exe and installs over it, the uninstaller runs silently;
# afterwards nothing of the program is left (files, Start-menu shortcuts, the Apps & features entry) while
# the user's settings are kept: the settings folder and a settings file beside the program.
# Usage: scripts/ci/windows_package.sh INSTALLER.exe
# Assumes a ready Wine prefix in WINEPREFIX with its server running, and DISPLAY managed by a
# window manager (scripts/ci/windows.sh sets up both). Ends only the Tessaly.exe it started.
set -euo pipefail
[ $# -eq 1 ] && [ -f "$1" ] || { sed -n 7p "$0" >&2; exit 2; }
installer=$(realpath "$1")
caption='Tessaly 4.0 - Pogo version'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaly'
start=$SECONDS
source "$(dirname "$0")/../poll.sh"

fail() {
    echo "windows package: $*" >&2
    exit 1
}

# A Windows folder of this prefix's user, as a Unix path.
user_folder() {  # variable name
    local windows
    windows=$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
    winepath -u "$windows" 2>/dev/null
}

local_data=$(user_folder LOCALAPPDATA)
roaming=$(user_folder APPDATA)
[ -d "$local_data" ] && [ -d "$roaming" ] || fail "no user folders in the prefix"
program_dir=$local_data/Programs/Tessaly
start_menu=$roaming/Microsoft/Windows/Start\ Menu/Programs
settings=$roaming/Tessaly/Quenlo.ini

# Settings the user made before installing, which the uninstaller must leave.
mkdir -p "$(dirname "$settings")"
printf '[Settings]\r\nPlaySpeed=3\r\n' >"$settings"
settings_before=$(md5sum <"$settings")

wine "$installer" /S || fail "the installer failed"
for file in Tessaly.exe TessalyPractice.exe instructions.html Uninstall.exe; do
    [ -f "$program_dir/$file" ] || fail "not installed: $file"
done
for link in Tessaly.lnk "Tessaly practice game.lnk"; do
    [ -f "$start_menu/$link" ] || fail "no Start-menu shortcut $link"
done
wine reg query "$uninstall_key" /v QuietUninstallString >/dev/null 2>&1 ||
    fail "no uninstall entry under HKCU"
echo "windows package: installed in $((SECONDS - start)) s"

wine "$program_dir/Tessaly.exe" >/dev/null 2>&1 &
tessaly_pid=$!
trap 'kill "$tessaly_pid" 2>/dev/null || true' EXIT
poll_until 300 xdotool search --onlyvisible --name "^$caption\$" ||
    fail "the installed Tessaly.exe showed no main window"
window=$(xdotool search --onlyvisible --name "^$caption\$" | head -n1)
echo "windows package: the installed Tessaly.exe shows its window"

# A second start, as from the Start menu while the first runs minimised: the second process
# ends at once, and the first comes back to the front.
xdotool windowminimize "$window"
poll_until 50 bash -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" != $window ]" ||
    fail "Tessaly's window stayed active when minimised"
second_start=$SECONDS
timeout 20 wine "$program_dir/Tessaly.exe" >/dev/null 2>&1 ||
    fail "the second Tessaly.exe failed or ran on"
poll_until 100 bash -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $window ]" ||
    fail "the first Tessaly did not come to the front"
[ "$(xdotool search --onlyvisible --name "^$caption\$" | wc -l)" = 1 ] ||
    fail "more than one Tessaly window"
kill -0 "$tessaly_pid" || fail "the first Tessaly.exe ended"
echo "windows package: a second start brought the first to the front and ended"

# Installed again over the running Tessaly.exe: the installer closes it and replaces its files.
# Windows keeps a running program's file from being written; Wine does not, so here the running
# Tessaly being closed is what tells, and the file's change time that it was written again.
written_before=$(stat -c %z "$program_dir/Tessaly.exe")
wine "$installer" /S || fail "the installer failed over a running Tessaly.exe"
poll_until 100 bash -c "! kill -0 $tessaly_pid" || fail "the running Tessaly.exe was not closed"
trap - EXIT
[ "$(stat -c %z "$program_dir/Tessaly.exe")" != "$written_before" ] ||
    fail "Tessaly.exe was not replaced"
echo "windows package: installed over a running Tessaly.exe in $((SECONDS - second_start)) s"

# The user's own folder is writable, so an OK in the options dialog writes the settings beside the
# installed program; the uninstaller must leave that file (and so the folder with it).
printf '[Settings]\r\nPlaySpeed=5\r\n' >"$program_dir/Quenlo.ini"

# The uninstaller copies itself to the temporary folder and returns at once; its copy removes
# the uninstaller itself last of all.
wine "$program_dir/Uninstall.exe" /S || fail "the uninstaller failed"
poll_until 300 test ! -e "$program_dir/Uninstall.exe" || fail "the uninstaller did not finish"
left=$(ls -A "$program_dir")
[ "$left" = Quenlo.ini ] || fail "the program's folder holds after uninstalling: $left"
for link in Tessaly.lnk "Tessaly practice game.lnk"; do
    [ ! -e "$start_menu/$link" ] || fail "Start-menu shortcut $link left"
done
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is left"
[ "$(md5sum <"$settings")" = "$settings_before" ] || fail "the user's settings were not kept"
echo "windows package: uninstalled, settings kept; $((SECONDS - start)) s"
