# One static library a source folder, its sources found by globbing, so that adding a file
# never means editing a shared list.
#
#   braxo_folder(NAME braxo_engine_base DIR engine/base DEPS ... PRIVATE_DEPS ...)
#
# DIR is relative to src/. Every library compiles against the one precompiled header.
function(braxo_folder)
    cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/src/${ARG_DIR}/*.cpp)
    if(NOT sources)
        # A folder with headers only still gets a target, so that others can depend on it.
        set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_precompile_headers(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src/pch.h)
endfunction()

# A GoogleTest program from every .cpp under tests/DIR, its tests registered with CTest as
# PREFIX.Suite.Case.
function(braxo_test_program)
    cmake_parse_arguments(ARG "" "NAME;DIR;PREFIX" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
    # A folder below with a list of its own is a program of its own.
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${ARG_NAME} ${sources})
    target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_precompile_headers(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src/pch.h)
    target_compile_definitions(${ARG_NAME} PRIVATE
        BRAXO_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
        BRAXO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        BRAXO_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${ARG_NAME} TEST_PREFIX "${ARG_PREFIX}." DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# TARGET needs the targets NEEDS (the baked content, programs that it starts) to run, not to
# compile: they are made before TARGET links. add_dependencies would also hold back the compiling of
# TARGET's own files until they are made, and the content is baked at the end of the build's longest
# chain (every game library, the schema and the pictures first). A custom target names the file that
# its command makes in its property BRAXO_STAMP; a program is needed as its file. The needs are
# looked up by braxo_resolve_run_needs once every folder is read, so that they may be defined after
# TARGET.
function(braxo_run_needs target)
    foreach(need IN LISTS ARGN)
        set_property(GLOBAL APPEND PROPERTY BRAXO_RUN_NEEDS "${target}>${need}")
    endforeach()
endfunction()

function(braxo_resolve_run_needs)
    get_property(pairs GLOBAL PROPERTY BRAXO_RUN_NEEDS)
    foreach(pair IN LISTS pairs)
        string(REPLACE ">" ";" pair "${pair}")
        list(GET pair 0 target)
        list(GET pair 1 need)
        get_target_property(type ${need} TYPE)
        if(type STREQUAL "UTILITY")
            get_target_property(stamp ${need} BRAXO_STAMP)
            if(NOT stamp)
                message(FATAL_ERROR "braxo_run_needs: the custom target ${need} names no BRAXO_STAMP")
            endif()
            set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${stamp})
        else()
            set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${need}>)
        endif()
    endforeach()
endfunction()
