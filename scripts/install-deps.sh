#!/usr/bin/env bash
# Installs the Debian 12 packages Orvanti needs, and only those that are missing,
# so a second run costs nothing.
#   scripts/install-deps.sh          what building, running and packaging need
#   scripts/install-deps.sh --test   that, and what the tests, benchmarks, install
#                                    check and fuzzing add
set -euo pipefail

case "${1:-}" in
  "") with_tests=0 ;;
  --test) with_tests=1 ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libgmp-dev libmpfr-dev  # exact integers; the double functions rounded correctly
  libfontconfig-dev  # the user's own aliases for the Windows font families
  fonts-dejavu-core fonts-dejavu-extra  # the fonts nearest in width to the Windows ones
  dpkg-dev  # dpkg-shlibdeps, which reads the package's Depends off the program
)
if [ "$with_tests" = 1 ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    desktop-file-utils appstream file xvfb x11-utils lintian
    devscripts   # hardening-check, run on the packaged program by the install check
    weston qt6-wayland  # the program's window on Wayland (weston's headless backend)
    clang libclang-rt-14-dev
    clang-format  # the format check (scripts/check-format.sh), as .clang-format says
    ccache       # rebuilds of unchanged sources come from its cache
    dbus-daemon  # dbus-run-session, for start-up as a desktop sees it (bench/startup.sh)
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
