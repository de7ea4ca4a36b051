#!/usr/bin/env bash
# Checks that every #include of src/ and fuzz/ goes down the layers, never up or
# sideways, and prints the folders' include graph:
#   app (the window) > keypad, graph, tools, convert, about (the panels) > ui (the kit)
#   > text > calc, with engine (the calculator engine, no widgets) under keypad, over calc
# A panel includes neither the window nor another panel; calc includes nothing of ours.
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
)

status=0
for folder in app keypad graph tools convert about ui engine text calc fuzz; do
  dir=src/$folder
  [ "$folder" = fuzz ] && dir=fuzz
  [ -d "$dir" ] || continue
  targets=()
  while IFS=: read -r file line include; do
    target=${include#*\"}
    target=${target%%/*}
    [ "$target" = "$folder" ] && continue
    # A fuzz target's own headers sit beside it, with no folder.
    [[ "$include" =~ \"[^/]*\" ]] && continue
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "forbidden: $file:$line includes ${include#\#include } ($folder may include: ${allowed[$folder]:-nothing of ours})" >&2
      status=1
    fi
    targets+=("$target")
  done < <(grep -rnE '^#include "' "$dir" --include='*.h' --include='*.cpp' || true)
  echo "$folder -> $(printf '%s\n' "${targets[@]}" | sort -u | tr '\n' ' ')"
done
exit "$status"
