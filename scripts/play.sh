#!/usr/bin/env bash
# Runs Tessaly's main job: Tessaly's window playing the practice game in a Chromium app window.
# Usage: scripts/play.sh [difficulty 0..4] [seed]   (defaults 2 (Hard), 3; as root or with sudo
# rights on a Debian machine)
# Installs only what playing needs and builds the program and the page (the play preset). With a display, it opens the practice
# game and Tessaly beside it and waits while you click AutoPlay, until you close Tessaly.
# Without one it starts its own Xvfb with openbox, clicks AutoPlay with real X input as a user
# would, plays one game, saves screenshots of the whole screen at the start, mid-game and the
# end into a folder it names, and prints a summary. Everything it starts is ended when it ends.
# The window-less runner, tessaly-headless, stays for figures and tests.
set -euo pipefail
cd "$(dirname "$0")/.."
difficulty=${1:-2}
seed=${2:-3}

scripts/install_packages.sh play

cmake --preset play
cmake --build --preset play --target tessaly tessaly-practice-page
shots="$PWD/build/play-screens/$(date +%Y%m%d-%H%M%S)"
exec scripts/play_window.sh build/play/ui/wx/tessaly build/play/practice/web/practice.html \
    "$difficulty" "$seed" "$shots"
