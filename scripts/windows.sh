#!/usr/bin/env bash
# Cross-builds Orvanti for 64-bit Windows on Debian 12, runs its tests under Wine and
# writes build/windows/orvanti-<version>-windows-x64.zip: one folder with a static
# orvanti.exe (nothing to install) and its resources beside it.
#
# GMP, MPFR, GoogleTest and a static Qt are built from Debian's own source packages once,
# into ${XDG_CACHE_HOME:-~/.cache}/orvanti-windows, each keyed by its version and the
# compiler's; later runs build only Orvanti. The sources come through apt-get source with
# a private apt configuration whose deb-src entries are made from this machine's own apt
# sources: nothing is fetched from anywhere else.
#   ORVANTI_WINDOWS_JOBS   parallel jobs (default: the cores, at most 6)
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$PWD
jobs=${ORVANTI_WINDOWS_JOBS:-$(nproc)}
[ "$jobs" -gt 6 ] && jobs=6
cache=${XDG_CACHE_HOME:-$HOME/.cache}/orvanti-windows
out=$tree/build/windows
host=x86_64-w64-mingw32
toolchain=$tree/cmake/windows/mingw-w64.cmake
mkdir -p "$cache" "$out"

step_start=0
step() {  # Prints each step with the time the previous one took.
  local now
  now=$(date +%s)
  [ "$step_start" = 0 ] || echo "== done in $((now - step_start)) s"
  step_start=$now
  [ $# = 0 ] || echo "== $*"
}

# --- The cross toolchain, Wine and what building the libraries needs ----------------------
step "packages"
bash scripts/install-deps.sh
packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  wine wine64 fonts-wine m4 autoconf automake libtool make
  googletest qt6-base-dev-tools qt6-translations-l10n zip
  dpkg-dev debian-archive-keyring
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- A private apt that knows the machine's Debian archives as deb-src ---------------------
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/parts" "$apt_dir/prefs"
apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::Etc::PreferencesParts=$apt_dir/prefs"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o "Dir::Cache::Archives=$apt_dir/archives"
  -o "APT::Sandbox::User=root" -o "Acquire::Languages=none"
)
apt_private_ready=0
debian_archives() {  # "URI suite component" of each Debian archive the machine's apt knows
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Origin: Debian' 'Created-By: Packages' | sort -u
}
apt_private() {  # Writes the source list from the machine's own (once a run) and updates it.
  if [ "$apt_private_ready" = 0 ]; then
    if [ -z "$(debian_archives)" ]; then  # no package lists yet
      if [ "$(id -u)" -eq 0 ]; then apt-get update -qq; else sudo apt-get update -qq; fi
    fi
    debian_archives |
      awk '{ print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " $1 " " $2 " " $3 }' \
        > "$apt_dir/sources.list"
    if [ ! -s "$apt_dir/sources.list" ]; then
      echo "windows.sh: this machine's apt sources name no Debian archive" >&2
      exit 1
    fi
    apt-get "${apt_opts[@]}" update -qq
    apt_private_ready=1
  fi
}
source_version() {  # The newest version of a source package, e.g. gmp, without its epoch
  apt_private       # (a colon in a path breaks make).
  apt-cache "${apt_opts[@]}" showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -V | tail -1 |
    sed 's/^[0-9]*://'
}
fetch_source() {  # Unpacks source package $1 into $2 and prints the unpacked directory.
  apt_private
  rm -rf "$2" && mkdir -p "$2"
  (cd "$2" && apt-get "${apt_opts[@]}" source -qq "$1" >/dev/null)
  find "$2" -mindepth 1 -maxdepth 1 -type d | head -1
}

gcc_version=$($host-g++-posix -dumpversion)
export PKG_CONFIG_PATH=""

# --- GMP (the core's integers) and MPFR (its double functions' slow path, the tests' oracle) --
step "GMP"
gmp=$cache/gmp-$(source_version gmp)-gcc$gcc_version
if [ ! -f "$gmp/.done" ]; then
  src=$(fetch_source gmp "$cache/src/gmp")
  # Debian's tarball has no doc/, so the build files must be made anew.
  (cd "$src" && sed -i 's| doc||; s|doc/Makefile||' Makefile.am configure.ac &&
   autoreconf -fi >/dev/null 2>&1 &&
   ./configure -q --host=$host --prefix="$gmp" --enable-static --disable-shared --enable-cxx \
     CC=$host-gcc-posix CXX=$host-g++-posix &&
   make -s -j"$jobs" && make -s install) >"$cache/gmp.log" 2>&1 || { tail -30 "$cache/gmp.log"; exit 1; }
  rm -rf "$cache/src/gmp"
  touch "$gmp/.done"
fi

step "MPFR"
mpfr=$cache/mpfr-$(source_version mpfr4)-$(basename "$gmp")
if [ ! -f "$mpfr/.done" ]; then
  src=$(fetch_source mpfr4 "$cache/src/mpfr")
  # No manual: makeinfo is not needed.
  (cd "$src" && ./configure -q --host=$host --prefix="$mpfr" --enable-static --disable-shared \
     --with-gmp="$gmp" CC=$host-gcc-posix &&
   make -s -j"$jobs" MAKEINFO=true && make -s install MAKEINFO=true) >"$cache/mpfr.log" 2>&1 || { tail -30 "$cache/mpfr.log"; exit 1; }
  rm -rf "$cache/src/mpfr"
  touch "$mpfr/.done"
fi

step "GoogleTest"
gtest=$cache/googletest-$(dpkg-query -W -f='${Version}' googletest)-gcc$gcc_version
if [ ! -f "$gtest/.done" ]; then
  rm -rf "$cache/build-gtest"
  (cmake -S /usr/src/googletest -B "$cache/build-gtest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
     -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" -Dgtest_disable_pthreads=OFF &&
   cmake --build "$cache/build-gtest" -j"$jobs" && cmake --install "$cache/build-gtest") \
    >"$cache/gtest.log" 2>&1 || { tail -30 "$cache/gtest.log"; exit 1; }
  rm -rf "$cache/build-gtest"
  touch "$gtest/.done"
fi

# --- A static Qt: what a Widgets program needs, with Debian's Qt as the host tools ---------
step "Qt"
qt=$cache/qt6-base-$(source_version qt6-base)-gcc$gcc_version
if [ ! -f "$qt/.done" ]; then
  src=$(fetch_source qt6-base "$cache/src/qt")
  rm -rf "$cache/build-qt"
  # Debian's source lacks wintab.h (tablet events), and without Direct2D the platform
  # plugin would still want DirectWrite 3: GDI draws the fonts. Without OpenGL, no dynamic GL.
  (cmake -S "$src" -B "$cache/build-qt" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
     -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" -DBUILD_SHARED_LIBS=OFF \
     -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
     -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
     -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
     -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
     -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_dynamicgl=OFF \
     -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
     -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
     -DFEATURE_testlib=ON -DFEATURE_widgets=ON &&
   cmake --build "$cache/build-qt" -j"$jobs" && cmake --install "$cache/build-qt") \
    >"$cache/qt.log" 2>&1 || { tail -40 "$cache/qt.log"; exit 1; }
  rm -rf "$cache/build-qt" "$cache/src/qt"
  touch "$qt/.done"
fi

# --- Orvanti and its tests, run under Wine -------------------------------------------------
step "Orvanti"
export ORVANTI_WINDOWS_ROOTS="$gmp;$mpfr;$gtest;$qt"
export PKG_CONFIG_LIBDIR="$gmp/lib/pkgconfig:$mpfr/lib/pkgconfig"
# Wine in a prefix of its own, quiet, without the installers of Mono and Gecko (which
# would ask through a window) and without a display: the tests run on Qt's offscreen platform.
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEQT_QPA_PLATFORM=offscreen
emulator="/usr/bin/env;WINEPREFIX=$WINEPREFIX;WINEDEBUG=-all;WINEDLLOVERRIDES=$WINEDLLOVERRIDES"
emulator+=";WINEQT_QPA_PLATFORM=offscreen;/usr/bin/wine"
werror=OFF
[ "${ORVANTI_WERROR:-0}" = 1 ] && werror=ON
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTI_BENCHMARKS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_PREFIX_PATH="$gtest" -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror" "${launcher[@]}" >/dev/null
cmake --build "$out" -j"$jobs"

step "Wine prefix"
[ -d "$WINEPREFIX/drive_c" ] || /usr/bin/wine wineboot --init >/dev/null 2>&1
/usr/bin/wineserver -w
# Wine keeps its own fonts (Tahoma among them) out of the Windows fonts folder, where
# the tests' offscreen platform reads them; the DejaVu faces stand in for Consolas.
fonts=$WINEPREFIX/drive_c/windows/Fonts
mkdir -p "$fonts"
for f in /usr/share/wine/fonts/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf; do
  [ -e "$f" ] && ln -sf "$f" "$fonts/"
done

step "zip"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
name=orvanti-$version-windows-x64
rm -rf "$out/zip" "$out/$name.zip"
mkdir -p "$out/zip/$name"
cp "$out/orvanti.exe" "$out/zip/$name/"
cp resources/*.ico resources/*.png "$out/zip/$name/"
# orvanti.exe carries GMP, MPFR, Qt (with its own zlib, libpng, FreeType, HarfBuzz and PCRE2)
# and MinGW-w64's runtime, linked in: their licences ask that their notices travel with it.
# Debian's copyright files of the very sources it was built from say them all.
licences=$out/zip/$name/licences
mkdir -p "$licences"
cp /usr/share/doc/libgmp10/copyright "$licences/gmp.txt"
cp /usr/share/doc/libmpfr6/copyright "$licences/mpfr.txt"
cp /usr/share/doc/libqt6core6/copyright "$licences/qt.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$licences/mingw-w64.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/gcc.txt"
for l in GPL-2 GPL-3 LGPL-2.1 LGPL-3; do cp "/usr/share/common-licenses/$l" "$licences/$l.txt"; done
cat >"$licences/LISEZMOI.txt" <<NOTICE
Orvanti $version pour Windows contient, liés dans orvanti.exe, des logiciels libres :
GMP $(basename "$gmp" | sed 's/^gmp-//; s/-gcc.*//'), MPFR $(basename "$mpfr" | sed 's/^mpfr-//; s/-gmp-.*//'), Qt $(basename "$qt" | sed 's/^qt6-base-//; s/-gcc.*//') (qtbase, avec zlib, libpng, FreeType, HarfBuzz et PCRE2)
et les bibliothèques d'exécution de MinGW-w64 et de GCC. Leurs licences et leurs avis sont dans
ce dossier (gmp.txt, mpfr.txt, qt.txt, mingw-w64.txt, gcc.txt, et les textes GPL et LGPL).
Leurs sources sont les paquets source Debian de mêmes noms et versions (gmp, mpfr4, qt6-base).

Orvanti $version for Windows has free software linked into orvanti.exe: the libraries above,
whose licences and notices are in this folder; their sources are Debian's source packages of
the same names and versions.
NOTICE
# The same files in the same order with the commit's time: the same zip from the same tree.
stamp=$(git log -1 --format=%cd --date=format:%Y%m%d%H%M.%S 2>/dev/null || date +%Y%m%d%H%M.%S)
find "$out/zip/$name" -exec touch -t "$stamp" {} +
(cd "$out/zip" && find "$name" | LC_ALL=C sort | zip -q -X -D "$out/$name.zip" -@)
echo "$out/$name.zip: $(du -k "$out/$name.zip" | cut -f1) KiB"

# Last, so that the run ends with CTest's summary. Left out, by name, what means
# nothing on Windows:
excluded=(
  install_tree  # the Debian package's installed tree
  wayland_window  # the window on a Wayland desktop
  UsersFontAliases.WinOverTheNearestFonts  # fontconfig aliases; Windows has no fontconfig
  TextFitFonts.TheNearestInstalledFamilies  # the Debian package's stand-ins; Windows has Tahoma
)
pattern=$(printf '|%s' "${excluded[@]}")
step "tests under Wine"
exec ctest --test-dir "$out" --output-on-failure -j"$jobs" -E "^(${pattern:1})( |\$)"
