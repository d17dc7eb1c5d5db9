#!/usr/bin/env bash
# Runs Tessaly's main job: the assistant playing the practice game.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Tessaly: the assistant is not built yet; the foundation (image toolkit, settings file)"
echo "is in place and tested with scripts/test.sh. Playing the practice game comes with the"
echo "Linux desktop layer."
exit 1
