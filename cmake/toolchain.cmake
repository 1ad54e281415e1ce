set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers are meant to leave fields out.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are made relative, so that every checkout on a machine shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One layer of the program, made of every source below `folder`. It is linked whole, because component
# types register themselves and nothing else may refer to them.
function(add_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    precompile_common_headers(${name})
    compile_by_module(${name} ${folder})
endfunction()

# In a unity build, each folder directly below `folder` is compiled as one unit, so that its templates are made once.
# That is why file-local names are unique within a module.
function(compile_by_module target folder)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        cmake_path(RELATIVE_PATH source OUTPUT_VARIABLE relative)
        if(relative MATCHES "^${folder}/([^/]+)/")
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${target}-${CMAKE_MATCH_1})
        endif()
    endforeach()
endfunction()

function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
        <set> <span> <string> <unordered_map> <unordered_set> <utility> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
