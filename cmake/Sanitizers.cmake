# The checked builds.
#
#   BRAXO_SANITIZE  every object under AddressSanitizer and UndefinedBehaviorSanitizer (preset
#                   "sanitize", run by ./check --sanitize)
#   BRAXO_FUZZ      also the fuzz targets of tests/fuzz, with the code they feed instrumented for
#                   libFuzzer's coverage (preset "fuzz"; docs/fuzzing.md). Needs BRAXO_SANITIZE.
option(BRAXO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BRAXO_FUZZ "Build the libFuzzer targets of tests/fuzz (with the sanitizers)" OFF)

if(BRAXO_FUZZ AND NOT BRAXO_SANITIZE)
    message(FATAL_ERROR "BRAXO_FUZZ needs BRAXO_SANITIZE: a fuzz target without the sanitizers finds only crashes")
endif()
if(BRAXO_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BRAXO_FUZZ needs clang, whose runtime brings libFuzzer")
endif()

if(BRAXO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Coverage instrumentation for libFuzzer on the libraries a fuzz target feeds. Only those: the
# rest of the program is built as in the sanitize preset, so a fuzz tree shares most of its objects
# with a sanitize tree through the compiler cache.
function(braxo_fuzz_instrument)
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endforeach()
endfunction()
