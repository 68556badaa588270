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
