#!/usr/bin/env bash
# Builds everything (Release: library, program, tests, benchmarks) and runs every test.
# With --asan, the same under AddressSanitizer and UndefinedBehaviorSanitizer.
# ORVANTI_WERROR=1 (set by CI) turns every compiler warning into an error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
preset=release
[ "${1:-}" = "--asan" ] && preset=asan
werror=OFF
[ "${ORVANTI_WERROR:-0}" = 1 ] && werror=ON
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror" "${launcher[@]}" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
