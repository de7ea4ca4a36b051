#!/usr/bin/env bash
# Fails when a C++ source of the tree differs from what .clang-format makes of it,
# and names each file. Fix with: bash scripts/check-format.sh --fix
# Usage: scripts/check-format.sh [--fix] [source-root]
set -euo pipefail
fix=0
[ "${1:-}" = "--fix" ] && { fix=1; shift; }
cd "${1:-"$(dirname "$0")/.."}"
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 1; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')
[ ${#files[@]} -gt 0 ] || { echo "no C++ sources found" >&2; exit 1; }
if [ "$fix" = 1 ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
report=$(clang-format --dry-run "${files[@]}" 2>&1) || {
  echo "clang-format failed:" >&2
  echo "$report" >&2
  exit 1
}
drift=$(sed -nE 's/^([^: ]+\.(cpp|h)):[0-9]+:[0-9]+: warning:.*/\1/p' <<<"$report" | sort -u)
if [ -n "$drift" ]; then
  echo "These files differ from .clang-format (fix: bash scripts/check-format.sh --fix):"
  echo "$drift"
  exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"
