#!/usr/bin/env bash
# Installs what the build needs, builds Tessaly with warnings as errors and runs every test.
# Usage: scripts/test.sh   (as root or with sudo rights on a Debian machine)
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends \
    cmake ninja-build g++ libgtest-dev libgmock-dev \
    libx11-dev libxext-dev libxtst-dev xvfb openbox x11-utils \
    clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 \
    libclang-rt-14-dev-wasm32 chromium

cmake --preset ci
cmake --build --preset ci
ctest --preset ci

# The move search runs on its own thread and the play cycle waits for it: run the solver, the
# application and the whole in-process games again under ThreadSanitizer.
cmake --preset tsan
cmake --build --preset tsan --target solver_tests app_tests games_tests
ctest --preset tsan -L 'solver|app|games'
