# The third-party libraries, all static. scripts/lib/dependencies.sh builds them.
function(korvelt_dependency name archive)
    add_library(${name} STATIC IMPORTED)
    set_target_properties(${name} PROPERTIES
        IMPORTED_LOCATION ${archive}
        INTERFACE_INCLUDE_DIRECTORIES ${KORVELT_DEPENDENCIES}/include
        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

korvelt_dependency(external::zlib /usr/${MINGW_TRIPLET}/lib/libz.a)
korvelt_dependency(external::png ${KORVELT_DEPENDENCIES}/lib/libpng16.a external::zlib)
korvelt_dependency(external::jpeg ${KORVELT_DEPENDENCIES}/lib/libjpeg.a)
korvelt_dependency(external::tiff ${KORVELT_DEPENDENCIES}/lib/libtiff.a external::jpeg external::zlib)
korvelt_dependency(external::gtest ${KORVELT_DEPENDENCIES}/lib/libgtest.a)

find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
find_program(DLLTOOL ${MINGW_TRIPLET}-dlltool REQUIRED)
