# What every script starts with: where things live, and which builds are wanted.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cache=${KORVELT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/korvelt}

say() { printf '== %s\n' "$*" >&2; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Runs a command and shows its output only if it fails.
quietly() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || status=$?
    ((status == 0)) || cat "$log" >&2
    rm -f "$log"
    return "$status"
}

case ${KORVELT_BITS:-} in
    '') builds=(32 64) ;;
    32 | 64) builds=("$KORVELT_BITS") ;;
    *) die "KORVELT_BITS must be 32 or 64" ;;
esac

build_folder() { echo "$root/build/$1"; }
dist_folder() { if (($1 == 32)); then echo "$root/build/dist"; else echo "$root/build/dist64"; fi; }
toolchain() { echo "$root/cmake/mingw$1.cmake"; }

source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/dependencies.sh"
source "$root/scripts/lib/wine.sh"

# build BITS [TARGET...]
build() {
    local bits=$1 folder
    folder=$(build_folder "$bits")
    shift
    build_dependencies "$bits"
    if ! grep -qsF "$(dependency_folder "$bits")" "$folder/build.ninja"; then
        quietly cmake -S "$root" -B "$folder" -G Ninja --toolchain "$(toolchain "$bits")" \
            -DKORVELT_DEPENDENCIES="$(dependency_folder "$bits")" -DKORVELT_DIST="$(dist_folder "$bits")"
    fi
    say "Building for $bits bits"
    cmake --build "$folder" ${1:+--target "$@"}
}
