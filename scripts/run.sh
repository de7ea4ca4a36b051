#!/usr/bin/env bash
# Builds the calculator (Release, without the tests and benchmarks, so none of
# their packages is needed) in build/run and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset run >/dev/null
cmake --build --preset run --target orvanti
exec ./build/run/orvanti
