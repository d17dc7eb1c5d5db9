#!/usr/bin/env bash
# Installs the Debian packages of the named lists (scripts/packages/<name>.txt) with apt-get, as
# root or through sudo.
# Usage: scripts/install_packages.sh play [test]
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { sed -n 4p "$0" >&2; exit 2; }

# Each release names its LLVM packages by version, and a release's versions are gone from the
# next (Debian 12 offers the WebAssembly C++ libraries with LLVM 14, Debian 13 with 19). The
# first version whose every package the release has is taken: the earlier one is the one the
# build and the format check were made with.
llvm_versions=(14 19)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

read_lists() {
    local name
    for name in "$@"; do
        [ -f "scripts/packages/$name.txt" ] || { echo "no package list '$name'" >&2; return 1; }
        sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^$/d' "scripts/packages/$name.txt"
    done
}

all_available() {
    local package
    for package in "$@"; do
        apt-cache show --no-all-versions "$package" >/dev/null 2>&1 || return 1
    done
}

mapfile -t listed < <(read_lists "$@")
"${sudo_cmd[@]}" apt-get update
packages=()
for version in "${llvm_versions[@]}"; do
    packages=("${listed[@]//@LLVM@/$version}")
    mapfile -t versioned < <(printf '%s\n' "${listed[@]}" | grep -F @LLVM@ | sed "s/@LLVM@/$version/g")
    if all_available "${versioned[@]}"; then
        echo "LLVM $version"
        break
    fi
    packages=()
done
[ ${#packages[@]} -gt 0 ] ||
    { echo "this release offers none of LLVM ${llvm_versions[*]} with all its packages" >&2; exit 1; }
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends \
    "${packages[@]}"
