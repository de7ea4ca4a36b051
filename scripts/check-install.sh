#!/usr/bin/env bash
# Checks what Orvanti installs, from a configured and built build directory:
#   1. `cmake --install` into a temporary prefix gives exactly the expected tree;
#   2. the desktop entry, the AppStream metainfo and the manual page pass their
#      validators, and the desktop file, the metainfo's launchable and the app id the
#      program sets name one program;
#   3. the installed program finds its data directory (its window gets the icon);
#   4. CPack builds a .deb whose Depends were read off the binary, lintian finds no
#      error and no warning in it, and its program has Debian's default hardening;
#   5. the .deb is reproducible: a second cpack, a second later, in another directory
#      and under another umask, gives the same bytes.
# Usage: scripts/check-install.sh [build-dir]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
[ -x "$build/orvanti" ] || { echo "no program in $build: build it first" >&2; exit 1; }

for tool in desktop-file-validate appstreamcli Xvfb xprop xwininfo dpkg-shlibdeps cpack file \
            gzip man lintian hardening-check; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh --test" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Names the first part in which two .deb files differ: an ar member and, in a tar member,
# the first entry whose header (mode, owner, size, time, name) or content differs.
first_difference() {
  local dir=$work/difference member entry path
  mkdir -p "$dir/a" "$dir/b"
  (cd "$dir/a" && ar x "$1") && (cd "$dir/b" && ar x "$2") || { echo "its ar archive"; return; }
  [ "$(ar t "$1")" = "$(ar t "$2")" ] || { echo "the list of ar members"; return; }
  for member in $(ar t "$1"); do
    cmp -s "$dir/a/$member" "$dir/b/$member" && continue
    [[ "$member" == *.tar* ]] || { echo "$member"; return; }
    entry=$(diff <(tar -tv --full-time -f "$dir/a/$member") <(tar -tv --full-time -f "$dir/b/$member") \
              | awk '/^[<>]/ {print $NF " (its tar header)"; exit}')
    if [ -z "$entry" ]; then
      mkdir "$dir/a.tar" "$dir/b.tar"
      tar -xf "$dir/a/$member" -C "$dir/a.tar" && tar -xf "$dir/b/$member" -C "$dir/b.tar"
      while read -r path; do
        [ -f "$dir/a.tar/$path" ] && ! cmp -s "$dir/a.tar/$path" "$dir/b.tar/$path" \
          && { entry="$path (its content)"; break; }
      done < <(tar -tf "$dir/a/$member")
    fi
    echo "$member, ${entry:-with the same entries: its compression}"
    return
  done
  echo "the headers of the ar members (time, owner or mode)"
}

# --- 1. The installed tree ------------------------------------------------------------
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(
  bin/orvanti
  share/applications/org.orvanti.Orvanti.desktop
  share/doc/orvanti/changelog.gz
  share/doc/orvanti/copyright
  share/lintian/overrides/orvanti
  share/man/man1/orvanti.1.gz
  share/metainfo/org.orvanti.Orvanti.metainfo.xml
  share/orvanti/icone.ico
  share/orvanti/moi.png
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/orvanti.png")
done
actual=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  fail "installed tree differs from the expected one:"
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
fi
[ -x "$prefix/bin/orvanti" ] || fail "bin/orvanti is not executable"
for size in "${sizes[@]}"; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/orvanti.png"
  kind=$(file -b "$icon")
  [[ "$kind" == "PNG image data, $size x $size,"* ]] || fail "$icon is not a $size px PNG: $kind"
done
cmp -s resources/moi.png "$prefix/share/orvanti/moi.png" || fail "share/orvanti/moi.png differs"
cmp -s resources/icone.ico "$prefix/share/orvanti/icone.ico" || fail "share/orvanti/icone.ico differs"
cmp -s packaging/copyright "$prefix/share/doc/orvanti/copyright" || fail "the copyright file differs"
for pair in changelog:share/doc/orvanti/changelog.gz orvanti.1:share/man/man1/orvanti.1.gz; do
  gzip -dc "$prefix/${pair#*:}" 2>/dev/null | cmp -s "packaging/${pair%%:*}" - \
    || fail "${pair#*:} is not packaging/${pair%%:*} compressed"
done

# --- 2. Validators --------------------------------------------------------------------
# One name for the program: the desktop file is named by the AppStream id, which the
# metainfo's launchable names and which the program sets as its desktop file name (its
# Wayland app id: scripts/check-wayland.sh sees it on a real window).
app_id=org.orvanti.Orvanti
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] \
  || fail "desktop-file-validate rejects $app_id.desktop: $report"
# StartupWMClass: the X11 class, which Qt takes from the program's name.
for entry in 'Name=Orvanti' 'Icon=orvanti' 'Exec=orvanti' 'Categories=Utility;Calculator;' \
             'StartupWMClass=orvanti'; do
  grep -qxF "$entry" "$desktop" || fail "$app_id.desktop lacks $entry"
done
grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $app_id.desktop"
grep -qF "\"$app_id\"" src/ui/app_info.h || fail "the program does not name itself $app_id"
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) \
  || fail "appstreamcli rejects the metainfo: $report"
# Its one pedantic hint, an id with capitals, stays: the id is published, and a new one
# would make software centres take the program for another.
remarks=$(grep '^[EWIP]: ' <<<"$report" | grep -v "^P: $app_id:[0-9]*: cid-contains-uppercase-letter" || true)
[ -z "$remarks" ] || fail "appstreamcli --pedantic has remarks on the metainfo: $remarks"
# man prints the formatter's warnings (bad requests, lines it cannot fill) on stderr.
report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
           "$prefix/share/man/man1/orvanti.1.gz" 2>&1 >/dev/null) || fail "man cannot format orvanti.1"
[ -z "$report" ] || fail "man warns about orvanti.1: $report"

# --- 3. The installed program finds its data ------------------------------------------
# Run from the temporary prefix, it must read the icon from <prefix>/share/orvanti:
# the window then carries it (_NET_WM_ICON), which it cannot get any other way.
# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
"$prefix/bin/orvanti" >"$work/orvanti.log" 2>&1 &
program=$!
icon=""
# Up to a minute: a sanitizer build on a busy machine takes seconds to show its window.
for _ in $(seq 600); do
  # No window manager runs, so the program's window is a child of the root window.
  window=$(xwininfo -root -children 2>/dev/null | awk '/"Orvanti/ {print $1; exit}' || true)
  if [ -n "$window" ]; then
    # All of it: xprop shows nothing of an icon it has read only in part (256 px and less
    # weigh 360 KB).
    icon=$(xprop -len 1000000 -id "$window" _NET_WM_ICON 2>/dev/null | grep -a 'Icon (' || true)
    case "$icon" in *"Icon (256 x 256)"*) break ;; esac
  fi
  sleep 0.1
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
case "$icon" in
  *"Icon (256 x 256)"*) ;;
  *) fail "the installed program shows no 256 px window icon: it did not find share/orvanti"
     cat "$work/orvanti.log" >&2 ;;
esac

# --- 4. The Debian package -------------------------------------------------------------
# Without SOURCE_DATE_EPOCH, so that the times come from where the build takes them itself.
report=$(cd "$work" && env -u SOURCE_DATE_EPOCH cpack --config "$build/CPackConfig.cmake" -G DEB \
           -B "$work/package" 2>&1) || fail "cpack could not build the package: $report"
deb=$(find "$work/package" -maxdepth 1 -name 'orvanti_*.deb' | head -1)
if [ -n "$deb" ]; then
  depends=$(dpkg-deb --field "$deb" Depends)
  for lib in libqt6widgets6 libqt6gui6 libgmp libstdc++6 qt6-translations-l10n fonts-dejavu-core \
             fonts-dejavu-extra; do
    grep -q "$lib" <<<"$depends" || fail "the package's Depends lack $lib: $depends"
  done
  # Its plugins hold only the VNC and TUIO platforms: X11 comes with libqt6gui6.
  grep -q "qt6-qpa-plugins" <<<"$depends" && fail "the package depends on qt6-qpa-plugins: $depends"
  recommends=$(dpkg-deb --field "$deb" Recommends)
  [ "$recommends" = "qt6-wayland" ] || fail "the package recommends \"$recommends\", not qt6-wayland"
  # Everything Debian 12 enables by default (PIE, stack protector, fortify, relro) and
  # immediate binding; its compilers add no control flow protection (and this
  # hardening-check does not test stack clash protection).
  # Fortify turns a call into its checked form only where the compiler knows the size of
  # the destination, and none of the program's (memcpy, memmove, memset) is such a call,
  # so hardening-check cannot see it in the binary: the compile commands must carry it.
  mkdir "$work/unpacked"
  dpkg-deb -x "$deb" "$work/unpacked"
  report=$(hardening-check --nocfprotection --nofortify \
             "$work/unpacked/usr/bin/orvanti" 2>&1) || fail "hardening-check fails the packaged program: $report"
  unchecked=$(hardening-check --verbose "$work/unpacked/usr/bin/orvanti" 2>&1 \
                | sed -n 's/^\tunprotected: //p' | grep -vxE 'memcpy|memmove|memset' || true)
  [ -z "$unchecked" ] || fail "libc calls the compiler could check are not fortified: $unchecked"
  if [ -f "$build/compile_commands.json" ]; then
    grep '"command"' "$build/compile_commands.json" | grep -F '/src/' \
      | grep -vq -- '-D_FORTIFY_SOURCE=2 .*-fstack-protector-strong' \
      && fail "some of the program's sources are compiled without fortify or the stack protector"
  else
    fail "no compile_commands.json in $build to check the hardening flags in"
  fi
  description=$(dpkg-deb --field "$deb" Description)
  grep -q "calculatrice" <<<"$description" || fail "the package has no French description"
  contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./usr/||' | sort)
  [ "$contents" = "$wanted" ] || { fail "the package holds other files than the install:"; \
    diff <(echo "$wanted") <(echo "$contents") >&2 || true; }
  # Debian's own checker, with its default settings: any error or warning fails.
  status=0
  report=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
  report=$(grep -v '^running with root privileges' <<<"$report" || true)
  if [ "$status" -ne 0 ] || grep -q '^[EW]: ' <<<"$report"; then
    fail "lintian rejects the package:"
    echo "$report" >&2
  fi

  # --- 5. The same package again ---------------------------------------------------------
  # A second later, so that any time taken from the clock would differ, in a directory of
  # another length and under another umask: the bytes must be the same.
  sleep 1
  report=$(cd "$work" && umask 0002 && env -u SOURCE_DATE_EPOCH cpack --config "$build/CPackConfig.cmake" \
             -G DEB -B "$work/package-again" 2>&1) || fail "the second cpack failed: $report"
  again="$work/package-again/$(basename "$deb")"
  if [ ! -f "$again" ]; then
    fail "the second cpack made no $(basename "$deb")"
  elif [ "$(sha256sum <"$deb")" != "$(sha256sum <"$again")" ]; then
    fail "the package is not reproducible: two cpack runs differ first in $(first_difference "$deb" "$again")"
  fi
else
  fail "cpack made no orvanti_*.deb"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the install failed" >&2
  exit 1
fi
echo "install checks passed"
