# Shared by the scripts: Wine prefixes and virtual displays.
#
# A full prefix is slow to make and large, so there is one, in the user's cache folder. Each run gets a small prefix
# of its own that links to the full one's system files, and so has its own registry, desktop and input queue.

cache=${XDG_CACHE_HOME:-$HOME/.cache}/orvelui
lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
screen=${ORVEL_SCREEN:-1280x1024}

export WINEDEBUG=${WINEDEBUG:--all,err+seh,err+module}
export LC_ALL=C.UTF-8

# Hints text as Windows does, so that it is drawn as wide as it is measured.
export FREETYPE_PROPERTIES=truetype:interpreter-version=35

# Without the debugger a crash ends the program and does not hang it.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d;winemenubuilder.exe=d"

# fetch_emulator FOLDER: unpacks qemu-i386 from Debian's backports, leaving the system's package sources as they are.
# Debian 12's own shares one descriptor table among threads, which Wine does not survive.
fetch_emulator() {
    echo "Fetching qemu-user from Debian's backports into $1 (once)" >&2
    local apt=$1/apt release suite mirror
    release=$(source /etc/os-release && echo "$VERSION_CODENAME")
    suite=$release-backports
    mirror=$(apt-get indextargets --no-release-info --format '$(REPO_URI)' "Release: $release" | sed -n 1p)
    mkdir -p "$apt/lists/partial"
    echo "deb [arch=amd64] $mirror $suite main" >"$apt/sources.list"
    local options=(-qq -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=- -o Dir::Cache="$apt"
        -o Dir::State::Lists="$apt/lists" -o APT::Sandbox::User="$(id -un)")
    (cd "$apt" && apt-get "${options[@]}" update && apt-get "${options[@]}" download "qemu-user/$suite") >&2
    dpkg-deb --fsys-tarfile "$apt"/qemu-user_*.deb | tar -x -C "$1" --strip-components=3 ./usr/bin/qemu-i386
    rm -r "$apt"
}

# Where the kernel refuses 32-bit code, Wine's loader runs under a user-mode emulator. Wine starts every process
# through a "preloader" that it looks for beside the loader, so a copy of the loader gets one that calls the emulator.
make_emulated_wine() {
    mkdir -p "$1/lib/wine"
    cp /usr/lib/wine/wine "$1/lib/wine"
    ln -sf /usr/lib/wine/wineserver* "$1/lib/wine"
    ln -sfn /usr/lib/i386-linux-gnu "$1/lib/i386-linux-gnu"
    ln -sfn /usr/share "$1/share"
    fetch_emulator "$1"
    printf '#!/bin/sh\nexec "%s" "$@"\n' "$1/qemu-i386" >"$1/lib/wine/wine-preloader"
    chmod +x "$1/lib/wine/wine-preloader"
}

# make_preload SOURCE.c FOLDER: builds it in both widths, for the loader to take the one that fits each process.
make_preload() {
    local bits
    for bits in 32 64; do
        mkdir -p "$2/$bits"
        gcc -m$bits -O1 -fPIC -shared -nostdlib "$1" -o "$2/$bits/$(basename "$1" .c).so"
    done
}

# preload NAME: has scripts/lib/NAME.c loaded into every process from now on.
preload() {
    local folder
    folder=$cache/$1-$(cksum <"$lib/$1.c" | cut -d ' ' -f 1)
    once "$folder" make_preload "$lib/$1.c" "$folder"
    export LD_LIBRARY_PATH=$folder/32:$folder/64${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
    export LD_PRELOAD=$1.so${LD_PRELOAD:+:$LD_PRELOAD}
}

# Sets `wine`, the command that runs the given program, and `full_prefix`, which suits it.
choose_wine() {
    if i686-w64-mingw32-objdump -f "$1" 2>/dev/null | grep -q pei-i386; then
        export WINEARCH=win32
        wine=(wine)
        if [ "$("$lib/native-bits")" = 64 ]; then
            local emulated=$cache/emulator-$(wine_stamp)
            once "$emulated" make_emulated_wine "$emulated"
            preload trap-numbers
            wine=(env WINELOADERNOEXEC=1 "$emulated"/lib/wine/{wine-preloader,wine})
        fi
    else
        export WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64
        wine=("$WINELOADER")
    fi
    full_prefix=$cache/$WINEARCH-$(wine_stamp)
}

# Changes when Wine is updated or the prefix's settings are.
wine_stamp() {
    { stat -L -c %Y "$(command -v wine)"; cat "$lib/prefix.reg"; } | cksum | cut -d ' ' -f 1
}

# once FOLDER COMMAND...: runs the command that makes a folder of the cache, unless some run has made it.
once() {
    local folder=$1
    shift
    [ ! -f "$folder/.complete" ] || return 0
    mkdir -p "$cache"
    (
        flock 9
        [ ! -f "$folder/.complete" ] || exit 0
        rm -rf "$folder"
        "$@" 9>&-
        touch "$folder/.complete"
    ) 9>"$folder.lock"
}

# Starts a virtual display in the sandbox and makes it the current one.
start_display() {
    mkfifo "$sandbox/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset -extension GLX -fbdir "$sandbox" \
        3>"$sandbox/display" >"$sandbox/display.log" 2>&1 &
    display_process=$!
    local number
    read -r number <"$sandbox/display" || { cat "$sandbox/display.log" >&2; exit 1; }
    export DISPLAY=:$number
}

make_full_prefix() {
    echo "Making a Wine prefix in $cache (once)" >&2
    export WINEPREFIX=$full_prefix
    "${wine[@]}" wineboot --init >"$cache/wineboot.log" 2>&1 || { cat "$cache/wineboot.log" >&2; exit 1; }

    # The caption buttons are drawn with a font that Debian keeps where Wine does not look. For Tahoma, see prefix.reg.
    find /usr/share/wine/fonts -name '*.ttf' -not -name 'tahoma*' -exec cp -t "$full_prefix/drive_c/windows/Fonts" {} +
    "${wine[@]}" regedit /s "$lib/prefix.reg"
    wineserver --wait

    # Documents and the like start as links into the real home folder, which no test should touch.
    local link
    find "$full_prefix/drive_c/users" -type l | while read -r link; do rm "$link" && mkdir "$link"; done
    echo disable >"$full_prefix/.update-timestamp"
}

# make_small_prefix FOLDER
make_small_prefix() {
    mkdir -p "$1/dosdevices" "$1/drive_c"
    cp "$full_prefix"/*.reg "$full_prefix/.update-timestamp" "$1"
    cp -r "$full_prefix/drive_c/users" "$1/drive_c"
    ln -s "$full_prefix"/drive_c/{windows,Program*} "$1/drive_c"
    ln -s ../drive_c "$1/dosdevices/c:"
    ln -s / "$1/dosdevices/z:"
    # A folder whose Inner\Up leads back to it, for tests of walks that must not go round for ever: Wine's own
    # CreateSymbolicLinkW answers success and makes no link.
    mkdir -p "$1/drive_c/fixtures/link-loop/Inner"
    ln -s .. "$1/drive_c/fixtures/link-loop/Inner/Up"
}

# In a virtual desktop Wine draws and moves the frames itself, so no window manager is needed.
use_virtual_desktop() {
    preload owned-windows-on-top
    cat >>"$WINEPREFIX/user.reg" <<END

[Software\\\\Wine\\\\Explorer]
"Desktop"="Default"

[Software\\\\Wine\\\\Explorer\\\\Desktops]
"Default"="$screen"

[Control Panel\\\\Desktop]
"LogPixels"=dword:$(printf %08x "${ORVEL_DPI:-96}")
END
}

close_sandbox() {
    # Without a signal number the server ends every program of the prefix; with one, only itself, and they live on.
    WINEPREFIX=$sandbox/prefix wineserver --kill 2>/dev/null || true
    [ -z "${display_process:-}" ] || kill "$display_process" 2>/dev/null || true
    rm -rf "$sandbox"
}

# open_sandbox PROGRAM.exe: gives the calling script a display and a prefix of its own, which go when it ends.
open_sandbox() {
    choose_wine "$1"
    sandbox=$(mktemp -d "${TMPDIR:-/tmp}/orvelui.XXXXXX")
    trap close_sandbox EXIT
    trap 'exit 143' INT TERM HUP
    start_display
    once "$full_prefix" make_full_prefix
    export WINEPREFIX=$sandbox/prefix
    make_small_prefix "$WINEPREFIX"
    use_virtual_desktop
}

# Copies a program's output, with function, file and line in place of the addresses of a crash's call stack.
explain_addresses() {
    local line file base tools=i686-w64-mingw32
    [ "$WINEARCH" = win32 ] || tools=x86_64-w64-mingw32
    while IFS= read -r line || [ -n "$line" ]; do
        line=${line%$'\r'}
        if [[ $line =~ ^\ \ at\ Z:(.*)\+(0x[0-9a-f]+)$ ]]; then
            file=${BASH_REMATCH[1]//\\//}
            base=$($tools-objdump -p "$file" | awk '$1 == "ImageBase" { print "0x" $2 }')
            $tools-addr2line -Cfpe "$file" "$(printf %x $((base + BASH_REMATCH[2])))" |
                sed 's/^Z/_Z/' | c++filt |
                sed -E '/^\?\? |CRTStartup|googletest|\/c\+\+\//d; s|^(.{140}).* at |\1... at |; s| at build/[^/]*/| at |; s|^|  in |'
        elif [[ $line != '  at C:'* ]]; then
            printf '%s\n' "$line"
        fi
    done
}
