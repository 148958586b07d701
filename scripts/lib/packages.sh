# The Debian packages that building, running and testing need.

packages=(
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest
    cmake ninja-build nasm dpkg-dev python3 mscompress halibut clang-format
    wine wine64 wine32:i386 fonts-wine fonts-liberation xvfb xauth openbox xdotool x11-utils imagemagick
)

# And those that the benchmark compares Korvelt with, for the system's own /usr/bin/python3. Debian has no Python
# binding of libvips of its own, so it is reached through GObject introspection.
peer_packages=(python3-opencv python3-pil python3-numpy python3-gi gir1.2-vips-8.0)

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

# install_packages [PACKAGE...]: those that are missing of these, or of `packages`.
install_packages() {
    local package missing=() wanted=("$@")
    ((${#wanted[@]} > 0)) || wanted=("${packages[@]}")
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    say "Installing ${missing[*]}"
    as_root dpkg --add-architecture i386
    # An unrelated source that is out of reach fails the update, but not the installation.
    quietly as_root apt-get update || true
    quietly as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
