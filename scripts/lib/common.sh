# Shared by the scripts: installing what is missing, and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${ORVEL_JOBS:-$(nproc)}

build_packages=(g++-mingw-w64-i686-posix libz-mingw-w64-dev libboost-dev googletest cmake ninja-build ccache lld gcc)
run_packages=(wine wine32:i386 wine64 fonts-wine fonts-liberation xvfb xauth xdotool imagemagick)

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -n "${ORVEL_NO_INSTALL:-}" ] ||
            fail "this system has no apt. Install its equivalents of these, then set ORVEL_NO_INSTALL=1: $*"
    fi
    [ -z "${ORVEL_NO_INSTALL:-}" ] || return 0

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    if [[ " ${missing[*]} " == *":i386 "* ]]; then as_root dpkg --add-architecture i386; fi
    as_root apt-get -qq update >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600 \
        install --no-install-recommends "${missing[@]}" >/dev/null
}

# Installs everything that it takes to build and run.
set_up() {
    install_packages "${build_packages[@]}" "${run_packages[@]}"
    [ "$("$root/scripts/lib/native-bits")" = 32 ] && [ "${ORVEL_BITS:-}" != 64 ] ||
        install_packages g++-mingw-w64-x86-64-posix
}

# The name of the preset `check` or `release`. ORVEL_BITS=32 asks for 32 bits even where they must be emulated, and
# ORVEL_BITS=64 for 64 bits even where 32-bit code runs.
preset() {
    case ${ORVEL_BITS:-} in 32 | 64) echo "$1$ORVEL_BITS" ;; *) echo "$1" ;; esac
}

# build PRESET [TARGET...]: shows progress on a terminal, and otherwise only what went wrong.
build() {
    local preset=$1 folder=$root/build/$1
    shift
    mkdir -p "$folder"
    local log=$folder/build.log
    if [ ! -f "$folder/build.ninja" ]; then
        cmake -S "$root" --preset "$preset" >"$log" 2>&1 || { cat "$log" >&2; fail "configuring failed"; }
    fi

    # A folder that is new to the build has no target until the build files have been brought up to date.
    ninja -C "$folder" build.ninja >"$log" 2>&1 || { cat "$log" >&2; fail "configuring failed"; }
    if [ -t 2 ]; then
        ninja -C "$folder" -j "$jobs" "$@" >&2 || fail "the build failed"
    elif ! ninja -C "$folder" -j "$jobs" -k 8 "$@" >"$log" 2>&1; then
        grep -vE '^(\[[0-9]+/[0-9]+\]|[^ ]*compile-cached |: &&|cd /|ninja: Entering| +[0-9]* +\|)' "$log" |
            sed "s|\.\./\.\./||g; s|$root/||g" | cut -c1-300 | head -n 60 >&2 || true
        fail "the build failed; see ${log#"$root"/}"
    fi
}
