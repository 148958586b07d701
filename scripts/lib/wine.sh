# Wine, its prefixes, and a private display to run tests on.

# The plain `wine` command picks the 32-bit loader even where the kernel cannot run it.
wine_loader() { if (($1 == 32)); then echo /usr/lib/wine/wine; else echo /usr/lib/wine/wine64; fi; }

can_run() { "$(wine_loader "$1")" --version >/dev/null 2>&1; }

first_runnable_build() {
    local bits
    for bits in "${builds[@]}"; do
        if can_run "$bits"; then
            echo "$bits"
            return
        fi
    done
    die "this machine cannot run the ${builds[*]}-bit build"
}

# use_wine BITS PREFIX: points Wine at the prefix, making it first if need be.
use_wine() {
    WINELOADER=$(wine_loader "$1")
    export WINELOADER WINEARCH=win$1 WINEPREFIX=$2 WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
    [[ ! -f $WINEPREFIX/complete ]] || return 0

    say "Making the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    quietly env -u DISPLAY "$WINELOADER" wineboot -i
    # A crash must end the program, not wait in a dialog.
    quietly env -u DISPLAY "$WINELOADER" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    # Debian's Wine does not load its own fonts for dialogs and for the caption buttons of image windows.
    cp /usr/share/wine/fonts/{marlett,tahoma,tahomabd}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wineserver -w
    touch "$WINEPREFIX/complete"
}

# on_private_display COMMAND...: runs it under its own X server and window manager, with Wine kept warm.
on_private_display() (
    local number server
    number=$(mktemp -u)
    mkfifo "$number"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
    server=$!
    trap "wineserver -k || true; kill $server; rm -f $number" EXIT
    DISPLAY=:$(head -n 1 "$number")
    export DISPLAY
    openbox --startup "sh -c 'echo >$number'" >/dev/null 2>&1 &
    head -n 1 "$number" >/dev/null

    # Wine starts afresh on this display, and stays up from one test to the next.
    wineserver -k || true
    wineserver -w
    wineserver -p
    "$WINELOADER" wineboot >/dev/null 2>&1
    "$@"
)
