#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (build/fuzz) and runs each for
# a bounded time from a copy of the corpus kept in fuzz/corpus, so new inputs never
# land in the repository. Fails when any target finds a crash, a broken
# invariant, a time-out or a leak; the input that did it is kept in
# build/fuzz/findings/ and printed.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz

bash scripts/install-deps.sh --test
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DORVANTI_FUZZ=ON -DBUILD_TESTING=OFF \
    -DORVANTI_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzzers

targets=(safe_eval plot_eval integer_text date_text amount)
work="$build/run"
findings="$build/findings"
rm -rf "$work" "$findings"
mkdir -p "$work" "$findings"
failed=()
for target in "${targets[@]}"; do
    corpus="$work/$target"
    cp -r "fuzz/corpus/$target" "$corpus"
    dict=()
    case "$target" in safe_eval | plot_eval) dict=(-dict=fuzz/expression.dict) ;; esac
    echo "== fuzz_$target: the kept corpus, then ${seconds}s"
    # -timeout: one input may take a few seconds under the sanitizers; the core
    # bounds an evaluation to about a quarter of a second unsanitized.
    if ! "$build/fuzz/fuzz_$target" "$corpus" "${dict[@]}" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" >"$work/$target.log" 2>&1; then
        failed+=("$target")
        tail -n 40 "$work/$target.log"
        for found in "$findings/$target-"*; do
            [ -e "$found" ] || continue
            echo "-- $found (first bytes):"
            od -c -N 320 "$found" || true
        done
    else
        grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$work/$target.log" || true
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzzing found faults in: ${failed[*]}"
    exit 1
fi
echo "fuzzing: ${#targets[@]} targets, no fault found"
