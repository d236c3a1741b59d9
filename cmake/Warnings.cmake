# Project-wide compile options: warnings as errors, optional sanitizers.
add_library(vantle_options INTERFACE)
target_compile_options(vantle_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wconversion -Wsign-conversion -Wformat=2
    -Wimplicit-fallthrough -Werror
    # GCC 12 reports false positives inside libstdc++ string code at -O3.
    -Wno-restrict)
if(VANTLE_SANITIZE)
    target_compile_options(vantle_options INTERFACE
        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_link_options(vantle_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds a library of ours with the project options and `platform/` (and the source root) on the
# include path, so headers read as "engine/core/game_object.h" or "framework/...".
function(vantle_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    add_dependencies(${name} vantle_layer_check)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC vantle_options ${ARG_DEPS})
endfunction()

# Adds a GoogleTest executable registered with CTest; PROPERTIES (name value ...) go on each of
# its tests.
function(vantle_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PROPERTIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE vantle_options ${ARG_DEPS} GTest::gtest GTest::gtest_main
        GTest::gmock)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" ${ARG_PROPERTIES})
endfunction()

# Adds a Google Benchmark executable (not run by the tests).
function(vantle_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE vantle_options ${ARG_DEPS} benchmark::benchmark)
endfunction()

# add_subdirectory() for every direct sub-folder of the current folder that has a CMakeLists.txt.
function(vantle_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
                AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# The layer rule as a build step: every library of ours waits for the include check
# (cmake/CheckLayers.cmake), so an include that points up a layer fails the build. It reruns when
# a source of a layer changes; new files are picked up by the glob.
file(GLOB_RECURSE VANTLE_LAYER_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/platform/*.cpp
    ${PROJECT_SOURCE_DIR}/framework/*.h ${PROJECT_SOURCE_DIR}/framework/*.cpp
    ${PROJECT_SOURCE_DIR}/services/*.h ${PROJECT_SOURCE_DIR}/services/*.cpp
    ${PROJECT_SOURCE_DIR}/game/*.h ${PROJECT_SOURCE_DIR}/game/*.cpp
    ${PROJECT_SOURCE_DIR}/screens/*.h ${PROJECT_SOURCE_DIR}/screens/*.cpp)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/layer_check.ok
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${PROJECT_BINARY_DIR}/layer_check.ok
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${VANTLE_LAYER_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking that includes point down the layers"
    VERBATIM)
add_custom_target(vantle_layer_check DEPENDS ${PROJECT_BINARY_DIR}/layer_check.ok)
