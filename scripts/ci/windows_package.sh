#!/usr/bin/env bash
# The Windows package as a user meets it, under Wine: the installer runs silently, the installed
# Tessaly.exe shows its main window and is closed, the uninstaller runs silently; afterwards
# nothing of the program is left (files, Start-menu shortcuts, the Apps & features entry) while
# the user's settings are kept: the settings folder and a settings file beside the program.
# Usage: scripts/ci/windows_package.sh INSTALLER.exe
# Assumes a ready Wine prefix in WINEPREFIX with its server running, and DISPLAY managed by a
# window manager (scripts/ci/windows.sh sets up both). Ends only the Tessaly.exe it started.
set -euo pipefail
[ $# -eq 1 ] && [ -f "$1" ] || { sed -n 6p "$0" >&2; exit 2; }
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
echo "windows package: the installed Tessaly.exe shows its window"
# Closed as a user closes it (WM_CLOSE), so the uninstaller finds its files free.
wine taskkill /im Tessaly.exe >/dev/null 2>&1 || true
poll_until 100 bash -c "! kill -0 $tessaly_pid" || fail "Tessaly.exe did not close"
trap - EXIT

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
