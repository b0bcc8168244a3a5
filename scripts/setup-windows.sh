#!/usr/bin/env bash
# Makes everything the Windows build needs from Debian's own packages: the MinGW-w64 compilers, Wine to run what
# they make, NSIS for the installer, and Qt and libjpeg built static for x86_64-w64-mingw32 from the very sources
# Debian builds its own packages from. The two libraries go into a cache folder keyed by their Debian versions,
# outside any build tree, and are built only when that version is not there yet. Says nothing when all is present.
set -euo pipefail

cache=${TOBRELIN_WINDOWS_CACHE:-/var/cache/tobrelin-windows}
target=x86_64-w64-mingw32
jobs=$(nproc)

sudo=()
[[ $EUID -eq 0 ]] || sudo=(sudo)

packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools  # the compilers and their tools (windres, objdump)
    wine64 wine                                 # runs the tests and the installer
    nsis                                        # makes the installer
    qt6-base-dev-tools                          # moc, rcc and uic for the cross-built Qt and the program
    qt6-translations-l10n                       # Qt's own texts, which the program carries on Windows
    dpkg-dev cmake ninja-build                  # unpacks and builds the sources
    unzip                                       # the test of the portable archive
    xvfb openbox xdotool xclip imagemagick      # the tests under Wine
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq >/dev/null
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The MinGW compilers come in two thread models; Qt's threads and std::thread want the POSIX one.
for tool in gcc g++; do
    current=$(update-alternatives --query "$target-$tool" 2>/dev/null | sed -n 's/^Value: //p')
    if [[ $current != "/usr/bin/$target-$tool-posix" ]]; then
        "${sudo[@]}" update-alternatives --quiet --set "$target-$tool" "/usr/bin/$target-$tool-posix"
    fi
done

# Qt for the target must be the very version of the host tools it is built with, and libjpeg the one the
# Linux build links against.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
qt_version=$(source_version qt6-base-dev-tools)
jpeg_version=$(source_version libjpeg62-turbo-dev 2>/dev/null || true)
[[ -n $jpeg_version ]] || jpeg_version=$(apt-cache policy libjpeg62-turbo-dev | sed -n 's/^  Candidate: //p')
qt_prefix=$cache/qt6-base-${qt_version#*:}
jpeg_prefix=$cache/libjpeg-turbo-${jpeg_version#*:}

if [[ -e $qt_prefix/.built && -e $jpeg_prefix/.built && -L $cache/qt && -L $cache/libjpeg-turbo ]]; then
    exit 0
fi

if [[ ! -w $cache ]]; then
    "${sudo[@]}" mkdir -p "$cache"
    "${sudo[@]}" chown "$(id -u):$(id -g)" "$cache"
fi
log=$cache/build.log
echo "Building Qt $qt_version and libjpeg-turbo $jpeg_version for $target into $cache (log: $log)"
: >"$log"
run() { "$@" >>"$log" 2>&1 || { echo "Failed: $*; the end of $log:" >&2; tail -n 40 "$log" >&2; exit 1; }; }

# apt-get source needs a deb-src entry for the archive the machine already installs from.
have_sources() { apt-get source --print-uris "qt6-base=$qt_version" >/dev/null 2>&1; }
if ! have_sources; then
    if [[ -e /etc/apt/sources.list.d/debian.sources ]]; then
        sed -n '/^Types:.*\bdeb\b/,/^$/p' /etc/apt/sources.list.d/debian.sources |
            sed 's/^Types:.*/Types: deb-src/' |
            "${sudo[@]}" tee /etc/apt/sources.list.d/tobrelin-windows-src.sources >/dev/null
    else
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            "${sudo[@]}" tee /etc/apt/sources.list.d/tobrelin-windows-src.list >/dev/null
    fi
    run "${sudo[@]}" apt-get update -qq
fi

work=$cache/work
mkdir -p "$work"

# The one toolchain file both libraries and the program are built with: the project's, which also finds
# libjpeg and runs the Windows programs of the tests with Wine. It lives beside the Qt it built, because
# Qt's own toolchain file loads it from there.
toolchain=$(cd "$(dirname "$0")/.." && pwd)/cmake/mingw-w64-x86_64.cmake
write_toolchain() {
    {
        cat "$toolchain"
        echo "list(APPEND CMAKE_FIND_ROOT_PATH \"$cache/libjpeg-turbo\")"
        echo "set(CMAKE_CROSSCOMPILING_EMULATOR wine)"
    } >"$1"
}

fetch() { # package version -> prints the unpacked source folder
    local dir=$work/$1-src
    if [[ ! -e $dir/.unpacked ]]; then
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && run apt-get source -qq "$1=$2")
        touch "$dir/.unpacked"
    fi
    find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

if [[ ! -e $jpeg_prefix/.built ]]; then
    started=$SECONDS
    source_dir=$(fetch libjpeg-turbo "$jpeg_version")
    rm -rf "$jpeg_prefix" "$work/libjpeg-turbo-build"
    mkdir -p "$jpeg_prefix"
    write_toolchain "$work/toolchain-jpeg.cmake"
    # Without SIMD there is no assembler to install; the program decodes a handful of small pictures.
    run cmake -S "$source_dir" -B "$work/libjpeg-turbo-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain-jpeg.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
        -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF
    run cmake --build "$work/libjpeg-turbo-build" -j "$jobs"
    run cmake --install "$work/libjpeg-turbo-build"
    touch "$jpeg_prefix/.built"
    rm -rf "$work/libjpeg-turbo-build"
    echo "libjpeg-turbo built in $((SECONDS - started)) s"
fi
ln -sfn "$jpeg_prefix" "$cache/libjpeg-turbo"

if [[ ! -e $qt_prefix/.built ]]; then
    started=$SECONDS
    source_dir=$(fetch qt6-base "$qt_version")
    mkdir -p "$qt_prefix"
    write_toolchain "$qt_prefix/mingw-w64.cmake"
    ccache=()
    command -v ccache >/dev/null && ccache=(-DQT_USE_CCACHE=ON)
    # Only what the program and its test suites use. The Windows platform plugin of this Qt does not compile
    # without OpenGL, which Windows ships; Debian's source leaves out the tablet header, so no tablet events.
    # FreeType is there for the offscreen platform the test suites run on. The fonts come from GDI: the
    # DirectWrite 3 font list, which only the Direct2D platform builds, stays out.
    run cmake -S "$source_dir" -B "$work/qt6-base-build" -G Ninja "${ccache[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
        -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_openglwidgets=OFF -DFEATURE_opengles2=OFF \
        -DINPUT_opengl=desktop -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
        -DFEATURE_freetype=ON -DFEATURE_fontconfig=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DFEATURE_sessionmanager=OFF -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF \
        -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_sql_sqlite=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_icu=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF
    run cmake --build "$work/qt6-base-build" -j "$jobs"
    run cmake --install "$work/qt6-base-build"
    touch "$qt_prefix/.built"
    rm -rf "$work/qt6-base-build"
    echo "Qt built in $((SECONDS - started)) s"
fi
ln -sfn "$qt_prefix" "$cache/qt"
rm -rf "$work"
