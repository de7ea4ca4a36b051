#!/usr/bin/env bash
# Starts the program in a Wayland session of its own (weston's headless backend: no
# display needed) as a desktop would, with no platform chosen for Qt, and checks that
# its window appears under the app id that names its desktop file and AppStream id.
# Usage: scripts/check-wayland.sh [program]   (default build/release/orvanti)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release/orvanti}")
app_id=org.orvanti.Orvanti
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
command -v weston >/dev/null || { echo "weston is missing: run scripts/install-deps.sh --test" >&2; exit 1; }

work=$(mktemp -d)
chmod 700 "$work"
compositor="" client=""
cleanup() {
  local status=$?
  for pid in "$client" "$compositor"; do
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
# Stopped from outside (CTest's timeout, Ctrl+C, a closed pipe): still clean up.
trap 'exit 130' INT TERM HUP PIPE
fail() {
  echo "FAIL: $*" >&2
  for log in weston program; do
    [ -s "$work/$log.log" ] && { echo "--- $log (last lines):" >&2; tail -n 15 "$work/$log.log" >&2; }
  done
  exit 1
}

# The session's runtime directory is ours alone, and goes with this script.
export XDG_RUNTIME_DIR=$work
socket=orvanti-wayland
weston --backend=headless-backend.so --no-config --idle-time=0 --socket="$socket" \
  --width=1024 --height=768 >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [ -S "$work/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || fail "weston exited before it listened"
  sleep 0.1
done
[ -S "$work/$socket" ] || fail "weston did not listen within 10 s"

# As in a Wayland session: Qt picks its platform itself, and there is no X server to
# fall back to. WAYLAND_DEBUG shows what the program asks of the compositor.
env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" \
  WAYLAND_DEBUG=client "$program" >"$work/program.log" 2>&1 &
client=$!
# Up to a minute: a sanitizer build on a busy machine takes seconds to show its window.
shown=0
for _ in $(seq 600); do
  kill -0 "$client" 2>/dev/null || fail "the program exited: it has no Wayland window"
  # The window is a toplevel that the compositor configured and that then drew a frame.
  if grep -q 'xdg_toplevel@[0-9]*\.configure(' "$work/program.log" &&
     awk '/xdg_toplevel@[0-9]+\.configure\(/ {c = 1} c && /wl_surface@[0-9]+\.attach\(wl_buffer/ {f = 1}
          END {exit !f}' "$work/program.log"; then
    shown=1
    break
  fi
  sleep 0.1
done
[ "$shown" = 1 ] || fail "no window was configured and drawn within a minute"
seen=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$work/program.log" | tail -1)
[ "$seen" = "$app_id" ] || fail "the window's app id is \"$seen\", not \"$app_id\""
# Nothing went to X11: that would be XWayland, not a native window.
! grep -qi 'xcb\|could not find the qt platform plugin' "$work/program.log" \
  || fail "Qt did not use its Wayland platform"
echo "the window appeared on Wayland with app id $seen"
