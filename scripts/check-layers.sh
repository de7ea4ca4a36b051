#!/usr/bin/env bash
# Checks that every #include of src/, fuzz/, tests/ and bench/ goes down the layers,
# never up or sideways, and prints the folders' include graph:
#   app (the window) > keypad, graph, tools, convert, about (the panels) > ui (the kit)
#   > text > calc, with engine (the calculator engine, no widgets) under keypad, over calc
# A panel includes neither the window nor another panel; calc includes nothing of ours.
# Each test folder tests/F may include what src/F may, and F itself: its own helpers
# and those of the folders below ("keypad/keypad_test_support.h" counts as keypad).
# tests/session (a session over the whole window) and bench/ may include every
# folder of src/; bench/ includes no test helper. A header named without a folder
# lies beside its includer, but for the fuzzers' value oracle, which the calc tests use.
# Usage: scripts/check-layers.sh [source-root]; exits 1 on a forbidden include.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# What each folder may include besides itself.
declare -A allowed=(
  [app]="keypad graph tools convert about engine ui text calc"
  [keypad]="engine ui text calc"
  [graph]="ui text calc"
  [tools]="ui text calc"
  [convert]="ui text calc"
  [about]="ui text calc"
  [ui]="text calc"
  [text]="calc"
  [engine]="calc"
  [calc]=""
  [fuzz]="text calc"
  [session]="app keypad graph tools convert about engine ui text calc"
  [bench]="app keypad graph tools convert about engine ui text calc"
)

status=0
check() {  # check NAME FOLDER RULE: the includes of FOLDER, against the rule of RULE
  local name=$1 dir=$2 rule=$3 targets=()
  [ -d "$dir" ] || return 0
  while IFS=: read -r file line include; do
    local path=${include#*\"}
    path=${path%\"*}
    if [[ "$path" != */* ]]; then
      # No folder: a header beside the includer (or the oracle, for the calc tests).
      [ -e "$(dirname "$file")/$path" ] && continue
      [ "$rule" = calc ] && [ "$path" = value_oracle.h ] && [ -e "fuzz/$path" ] && continue
      [ "$rule" = fuzz ] && continue
      echo "forbidden: $file:$line includes \"$path\", which is not beside it" >&2
      status=1
      continue
    fi
    local target=${path%%/*}
    if [ "$rule" = bench ] && [ ! -e "src/$path" ]; then
      echo "forbidden: $file:$line includes \"$path\", which is not a header of src/" >&2
      status=1
      continue
    fi
    [ "$target" = "$rule" ] && continue
    targets+=("$target")
    if [[ " ${allowed[$rule]} " != *" $target "* ]]; then
      echo "forbidden: $file:$line includes \"$path\" ($name may include: ${allowed[$rule]:-nothing of ours})" >&2
      status=1
    fi
  done < <(grep -rnE '^#include "' "$dir" --include='*.h' --include='*.cpp' || true)
  echo "$name -> $(printf '%s\n' "${targets[@]}" | sort -u | tr '\n' ' ')"
}

for folder in app keypad graph tools convert about ui engine text calc; do
  check "$folder" "src/$folder" "$folder"
done
check fuzz fuzz fuzz
for folder in app keypad graph tools convert about ui engine text calc session; do
  check "tests/$folder" "tests/$folder" "$folder"
done
check bench bench bench
exit "$status"
