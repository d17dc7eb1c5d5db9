#!/usr/bin/env bash
# Runs a command on a private Xvfb with openbox (a free display number, ended afterwards), so
# view tests never share a server with another run.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/private_display.sh"
trap stop_private_display EXIT
start_private_display 1280x800x24
# No desktop session: nothing should try to reach accessibility or settings services.
export NO_AT_BRIDGE=1
"$@"
