#!/usr/bin/env bash
# Installs what the build needs, checks the format, builds Tessaly with warnings as errors, runs
# every test label, then the Debian package, the sanitizer and fuzzing stages and the Windows
# build with its tests under Wine; prints each stage's wall time at the end.
# Usage: scripts/test.sh   (as root or with sudo rights on a Debian machine)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ci/stages.sh

# A stage runs inside a condition, where `set -e` does not apply: chain its commands with &&.

install_packages() {
    scripts/install_packages.sh play test
}

configure_and_build() {
    cmake --preset ci && cmake --build --preset ci
}

stage_fatal install install_packages
stage "format" scripts/ci/format_check.sh
stage_fatal "configure+build (ci)" configure_and_build
# One label at a time, so that each one's wall time shows; the layer check is the label layers.
for label in $(ctest --preset ci --print-labels | sed -n 's/^  //p'); do
    stage "tests: ${label}" ctest --preset ci -L "^${label}\$"
done
stage "linux package" scripts/ci/linux_package.sh
stage "thread sanitizer" scripts/ci/tsan.sh
stage "address sanitizer" scripts/ci/asan.sh
stage "fuzz" scripts/ci/fuzz.sh
stage "windows (Wine)" scripts/ci/windows.sh

exit "$stages_failed"
