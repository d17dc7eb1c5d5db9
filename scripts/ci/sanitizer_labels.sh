# The tests a sanitizer stage runs, chosen by exclusion: every test program's label runs unless
# the stage names it as left out, so a new test program, or a new test in one, is never left
# out unseen. Source it; prepare_sanitizer_tests configures the preset itself.

# sanitizer_labels BUILD_DIR EXCLUDED_LABEL...
# Prints the labels to run, one a line: each test program's label (BUILD_DIR/test_programs.txt,
# written by tests/CMakeLists.txt; the program of label L is L_tests) that is not excluded. Fails,
# naming it, for a label of the configured tests that belongs to no test program and is not
# excluded either: the stage would not know what to build for it.
sanitizer_labels() {
    local build_dir=$1
    shift
    local -A excluded=() programs=()
    local label status=0
    for label in "$@"; do
        excluded[$label]=1
    done
    while read -r label; do
        [ -n "$label" ] && programs[$label]=1
    done <"$build_dir/test_programs.txt"
    while read -r label; do
        if [ -z "${excluded[$label]:-}" ] && [ -z "${programs[$label]:-}" ]; then
            echo "sanitizer stage: the label '$label' is neither run nor left out by name" >&2
            status=1
        fi
    done < <(ctest --test-dir "$build_dir" -N --print-labels | sed -n 's/^  //p')
    for label in "${!programs[@]}"; do
        [ -z "${excluded[$label]:-}" ] && echo "$label"
    done | sort
    return "$status"
}

# prepare_sanitizer_tests PRESET EXCLUDED_LABEL...
# Configures the preset, chooses the labels to run and builds their test programs; leaves the
# labels in the array `labels` and the programs in `programs` for the stage's own runs.
prepare_sanitizer_tests() {
    local preset=$1
    shift
    cmake --preset "$preset"
    local chosen
    # Assigned first: a failure of the choice then ends the stage.
    chosen=$(sanitizer_labels "build/$preset" "$@")
    mapfile -t labels <<<"$chosen"
    programs=()
    local label
    for label in "${labels[@]}"; do
        programs+=("${label}_tests")
    done
    echo "$preset stage: labels ${labels[*]}"
    cmake --build --preset "$preset" --target "${programs[@]}"
}

# joined SEPARATOR ITEM...: the items joined by the separator, for ctest's regular expressions.
joined() {
    local IFS=$1
    shift
    echo "$*"
}
