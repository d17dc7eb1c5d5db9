#!/usr/bin/env bash
# Runs a command on a private Xvfb with openbox (a free display number, ended afterwards), so
# view tests never share a server with another run.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/private_display.sh"
trap stop_private_display EXIT
start_private_display 1280x800x24
# The desktop's text scale, as GNOME's and KDE's fractional scaling set it for X11 programs.
if [ -n "${TESSALY_TEST_XFT_DPI:-}" ]; then
    echo "Xft.dpi: $TESSALY_TEST_XFT_DPI" | xrdb -merge
fi
# No desktop session: nothing should try to reach accessibility or settings services.
export NO_AT_BRIDGE=1
"$@"
