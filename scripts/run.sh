#!/usr/bin/env bash
# Builds the calculator (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target orvanti
exec ./build/release/orvanti
