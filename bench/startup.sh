#!/usr/bin/env bash
# Measures start-up to first paint and resident memory of the calculator against a
# bare Qt window and a window with one label and one push button (the reference),
# on a real X server: Xvfb when no display is set.
# Usage: bench/startup.sh [build-dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-30}
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb" >&2; exit 1; }
  display=:$((90 + RANDOM % 100))
  # -noreset: a desktop's server outlives each program; without it the server
  # resets whenever the last client leaves, and every run would pay for that.
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb"' EXIT
  export DISPLAY=$display
  sleep 1
fi
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
"$build/bench/startup_bench" "$runs"
