#!/usr/bin/env bash
# Builds everything (Release: library, program, tests, benchmarks) and runs every test.
# With --asan, the same under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
preset=release
[ "${1:-}" = "--asan" ] && preset=asan
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# Widget tests need no display.
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset"
