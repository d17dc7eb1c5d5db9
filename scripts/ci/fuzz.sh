#!/usr/bin/env bash
# CI stage: builds the libFuzzer targets (the fuzz preset: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a short fixed time from its checked-in seed
# corpus, fuzz/corpus/<target>/. New inputs go to a scratch folder, never into the checked-in
# corpus; an input that fails is kept in build/fuzz/findings/ and printed as hex.
# Needs clang and libclang-rt-dev of LLVM 14 (or 19). Prints its wall time at the end.
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$SECONDS
seconds=${TESSALY_FUZZ_SECONDS:-30}
targets=(bmp_fuzz profile_fuzz)

# The clang of the release: Debian 12 has clang-14, Debian 13 clang-19.
cmake --preset fuzz -DCMAKE_CXX_COMPILER="$(command -v clang++-14 || command -v clang++-19)"
cmake --build --preset fuzz --target "${targets[@]}"

findings=build/fuzz/findings
mkdir -p "$findings"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The settings fuzzer writes a file for every input and flushes it to the disk: on a memory
# file system that costs nothing, on a disk it would be most of the run.
fuzz_tmp=/dev/shm
[ -d "$fuzz_tmp" ] && [ -w "$fuzz_tmp" ] || fuzz_tmp=${TMPDIR:-/tmp}

status=0
for target in "${targets[@]}"; do
    mkdir -p "$scratch/$target"
    echo "== $target: $seconds s"
    if ! TMPDIR=$fuzz_tmp "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
        "$scratch/$target" "fuzz/corpus/$target"; then
        status=1
        for found in "$findings/$target"-*; do
            [ -e "$found" ] || continue
            echo "failing input $found:"
            od -A d -t x1 "$found" | head -n 20
        done
    fi
done

echo "fuzz stage: $((SECONDS - start)) s"
exit "$status"
