# How all of Korvelt's own code is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE -O3)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX STRICT)

# Several results depend on true single precision, which the x87 default does not give.
set(cxx_options -msse2 -mfpmath=sse -ffp-contract=off -fno-exceptions -fno-rtti
    -Wall -Wextra -Wno-missing-field-initializers -Werror)
# The compiler may spill AVX registers with aligned moves to a Windows stack that it cannot align to 32 bytes.
list(APPEND cxx_options -Wa,-muse-unaligned-vector-move)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # Windows calls back on a stack that is aligned to four bytes only, and its heap is aligned to eight.
    list(APPEND cxx_options -mstackrealign -faligned-new=8)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${cxx_options}>")
add_link_options(-static -Wl,--gc-sections -Wl,--no-insert-timestamp)
