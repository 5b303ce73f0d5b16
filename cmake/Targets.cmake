find_package(PkgConfig REQUIRED)

# melquin_sources(VAR [FOLDER...]): every .cpp below the folders (default: the current one).
function(melquin_sources var)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folders})
    set(${var} ${sources} PARENT_SCOPE)
endfunction()

# melquin_packages(TARGET SCOPE MODULE...): links pkg-config modules.
function(melquin_packages target scope)
    foreach(module IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${module} name)
        if(NOT TARGET PkgConfig::${name})
            pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
            # Their feature macros would clash with the precompiled header, and we need none of them.
            set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
        endif()
        target_link_libraries(${target} ${scope} PkgConfig::${name})
    endforeach()
endfunction()

# melquin_precompiled_header(NAME HEADER...): a target whose precompiled header others reuse.
function(melquin_precompiled_header name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/empty.cpp)
    list(TRANSFORM ARGN REPLACE "(.+)" "<\\1>" OUTPUT_VARIABLE headers)
    target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

set(MELQUIN_STANDARD_HEADERS algorithm array atomic chrono cmath cstdint cstring deque filesystem functional map memory
    mutex optional set span string string_view unordered_map utility variant vector)
melquin_precompiled_header(melquin_pch ${MELQUIN_STANDARD_HEADERS})

# melquin_library(NAME SOURCE...)
function(melquin_library name)
    add_library(${name} STATIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM melquin_pch)
endfunction()

# melquin_program(NAME SOURCE...)
function(melquin_program name)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM melquin_pch)
endfunction()

# melquin_whole_library(NAME SOURCE...): a library whose files register themselves, so that none may be dropped for being
# unreferenced. Configure NAME_code; link NAME.
function(melquin_whole_library name)
    melquin_library(${name}_code ${ARGN})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
endfunction()
