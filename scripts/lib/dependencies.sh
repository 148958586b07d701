# Cross-builds libpng, libjpeg-turbo, libtiff and GoogleTest from Debian's sources, once, into the cache.

# The folder is named after this recipe, so a change here builds them anew.
recipe=$(cksum <"${BASH_SOURCE[0]}" | cut -d' ' -f1)
dependency_folder() { echo "$cache/dependencies-$recipe/$1"; }

# Runs an apt tool on a private copy of the machine's sources, turned into deb-src entries.
source_apt() {
    local tool=$1 state=$cache/apt
    shift
    "$tool" -o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts="$state/parts" \
        -o Dir::State::Lists="$state/lists" -o Dir::Cache="$state/cache" -o APT::Sandbox::User="$(id -un)" "$@"
}

update_source_lists() {
    local state=$cache/apt file
    rm -rf "$state"
    mkdir -p "$state"/{parts,lists/partial,cache/archives/partial}
    : >"$state/sources.list"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ ! -f $file ]] || sed -n 's/^deb /deb-src /p' "$file" >>"$state/sources.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ ! -f $file ]] || sed 's/^Types:.*/Types: deb-src/' "$file" >"$state/parts/${file##*/}"
    done
    # Third-party archives may have no sources at all.
    source_apt apt-get update >/dev/null 2>&1 || true
}

# A mirror may list an update whose files it lacks, so the versions are tried newest first.
fetch_source() {
    local package=$1 version download=$cache/download
    for version in $(source_apt apt-cache showsrc --only-source "$package" | sed -n 's/^Version: //p' | sort -urV); do
        rm -rf "$download"
        mkdir -p "$download" "$cache/sources"
        if (cd "$download" && source_apt apt-get source --only-source "$package=$version" >/dev/null 2>&1); then
            mv "$download"/*/ "$cache/sources/$package"
            rm -rf "$download"
            return
        fi
    done
    die "cannot fetch Debian's source package $package"
}

fetch_sources() {
    local package updated=false
    for package in libpng1.6 libjpeg-turbo tiff; do
        [[ ! -d $cache/sources/$package ]] || continue
        say "Fetching the sources of $package"
        $updated || update_source_lists
        updated=true
        fetch_source "$package"
    done
}

# build_library BITS SOURCE [CMAKE-OPTION...]
build_library() {
    local bits=$1 source=$2 prefix work=$cache/work
    prefix=$(dependency_folder "$bits")
    shift 2
    rm -rf "$work"
    # The 32-bit compiler's default is a processor without SSE2, which the program requires anyway.
    local flags=
    ((bits == 64)) || flags="-msse2 -mfpmath=sse -mstackrealign"
    quietly cmake -S "$source" -B "$work" -G Ninja --toolchain "$(toolchain "$bits")" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR:PATH=lib -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DZLIB_USE_STATIC_LIBS=ON "$@"
    quietly cmake --build "$work" --target install
    rm -rf "$work"
}

build_dependencies() {
    local bits=$1 sources=$cache/sources prefix
    prefix=$(dependency_folder "$bits")
    [[ ! -f $prefix/complete ]] || return 0
    mkdir -p "$cache"
    (
        flock 9
        [[ ! -f $prefix/complete ]] || exit 0
        fetch_sources
        say "Building the dependencies for $bits bits"
        build_library "$bits" "$sources/libpng1.6" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
        build_library "$bits" "$sources/libjpeg-turbo" -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON
        # The JPEG writer replaces one of libjpeg's modules, which this header describes.
        cp "$sources/libjpeg-turbo/jpegint.h" "$prefix/include/"
        build_library "$bits" "$sources/tiff" -Dtiff-{tools,tests,contrib,docs}=OFF \
            -D{cxx,jbig,lerc,libdeflate,lzma,webp,zstd}=OFF
        build_library "$bits" /usr/src/googletest -DBUILD_GMOCK=OFF
        touch "$prefix/complete"
    ) 9>"$cache/lock"
}
