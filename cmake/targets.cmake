# The kinds of target that the tree is made of.

# korvelt_sources(OUT FOLDER...): every C++ source below the folders.
function(korvelt_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# korvelt_resources(TARGET SCRIPT [DRAWING...]): compiles a resource script into the target. Each NAME.art that is
# listed or lies below the script's folder is first drawn as NAME, a .bmp, .ico or .cur file that the script refers to
# by that bare name.
function(korvelt_resources target script)
    cmake_path(ABSOLUTE_PATH script)
    cmake_path(GET script PARENT_PATH folder)
    set(drawn ${CMAKE_CURRENT_BINARY_DIR}/${target}_artwork)
    set(generator ${PROJECT_SOURCE_DIR}/scripts/generate/artwork.py)
    file(MAKE_DIRECTORY ${drawn})

    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*.rc ${folder}/*.h ${folder}/*.manifest)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${folder}/*.art)
    foreach(drawing IN LISTS drawings ARGN)
        cmake_path(GET drawing STEM LAST_ONLY name)
        add_custom_command(OUTPUT ${drawn}/${name}
            COMMAND ${PYTHON} ${generator} ${drawing} ${drawn}/${name}
            DEPENDS ${drawing} ${generator})
        list(APPEND inputs ${drawn}/${name})
    endforeach()

    target_sources(${target} PRIVATE ${script})
    set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS ${inputs})
    set_property(SOURCE ${script} APPEND PROPERTY INCLUDE_DIRECTORIES ${drawn} ${folder})
endfunction()

# korvelt_dll(NAME [LIBRARY...]): the folder NAME as NAME.dll, which exports what NAME.def lists by name and ordinal.
# Its callers link NAME::import, which binds by ordinal. The .def file spells names as the 32-bit compiler does.
function(korvelt_dll name)
    set(definition ${CMAKE_CURRENT_SOURCE_DIR}/${name}/${name}.def)
    set(stem ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${definition})
    file(READ ${definition} exports)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        string(REGEX REPLACE "@[0-9]+ @" " @" exports "${exports}")
    endif()
    string(REGEX REPLACE " @[0-9]+" "\\0 NONAME" imports "${exports}")
    file(CONFIGURE OUTPUT ${stem}_exports.def CONTENT "${exports}")
    file(CONFIGURE OUTPUT ${stem}_imports.def CONTENT "${imports}")

    korvelt_sources(sources ${name})
    add_library(${name} SHARED ${sources} ${stem}_exports.def)
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_libraries(${name} PRIVATE common ${ARGN})
    target_link_options(${name} PRIVATE -Wl,--kill-at)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/${name}.rc)
        korvelt_resources(${name} ${name}/${name}.rc)
    endif()

    add_custom_command(OUTPUT ${stem}_imports.a
        COMMAND ${DLLTOOL} --input-def ${stem}_imports.def --dllname ${name}.dll --output-lib ${stem}_imports.a
        DEPENDS ${stem}_imports.def)
    add_custom_target(${name}_imports DEPENDS ${stem}_imports.a)
    add_library(${name}::import STATIC IMPORTED GLOBAL)
    set_target_properties(${name}::import PROPERTIES IMPORTED_LOCATION ${stem}_imports.a)
    add_dependencies(${name}::import ${name}_imports ${name})
endfunction()
