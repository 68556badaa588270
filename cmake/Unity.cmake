# Batched compilation: the sources of each library and program are compiled a few at a time, each
# batch one translation unit, so that the headers every file includes (the reflection, the scene,
# the records) are parsed and their templates instantiated and optimised once a batch instead of
# once a file. A first build takes well under half the processor time this way.
#
#   BRAXO_UNITY        ON by default; OFF compiles every file on its own
#   BRAXO_UNITY_BATCH  the mean number of files a batch (8)
#
# A file's batch is chosen from a hash of its path, not from its place in the sorted list, so that
# adding or removing a file leaves the other batches as they were (until the target's count of
# batches changes, at every BATCH-th file).
#
# In a batch, what a file declares at file scope (in an anonymous namespace, `static`, or brought in
# by `using namespace`) is seen by the files after it. Two files that both declare `kLeast` at file
# scope cannot share a batch: the compiler stops at the second with "redefinition of". A file that
# clashes gives its names a home in a header or names of its own; the files in cmake/unity_apart.txt
# are compiled on their own for reasons a rename cannot mend (each group's comment says which).
# Configuring once with another BRAXO_UNITY_BATCH deals every batch anew, which shows a clash that
# the present dealing hides.
option(BRAXO_UNITY "Compile the sources of each target in batches" ON)
set(BRAXO_UNITY_BATCH 8 CACHE STRING "The mean number of source files in a batch")

file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/unity_apart.txt _braxo_unity_apart REGEX "^[^#]")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/cmake/unity_apart.txt)

# Puts the C++ sources of TARGET into batches.
function(braxo_unity target)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(batched "")
    set(batched_relative "")
    set(apart "")
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.(cpp|cc|cxx)$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
        if(relative IN_LIST _braxo_unity_apart)
            list(APPEND apart ${source})
        else()
            list(APPEND batched ${source})
            list(APPEND batched_relative ${relative})
        endif()
    endforeach()
    # The count of batches comes from all the files, those apart too, so that moving a file apart
    # leaves the others' batches alone.
    list(LENGTH batched count)
    list(LENGTH apart apart_count)
    if(count LESS 2)
        return()
    endif()
    math(EXPR count "${count} + ${apart_count}")
    math(EXPR batches "(${count} + ${BRAXO_UNITY_BATCH} - 1) / ${BRAXO_UNITY_BATCH}")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source relative IN ZIP_LISTS batched batched_relative)
        string(MD5 hash "${relative}")
        string(SUBSTRING "${hash}" 0 7 hash)
        math(EXPR group "0x${hash} % ${batches}")
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
            PROPERTIES UNITY_GROUP "batch${group}")
    endforeach()
    if(apart)
        set_source_files_properties(${apart} TARGET_DIRECTORY ${target}
            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
endfunction()

# Batches every library and program defined in DIR and below it.
# Also writes, batched or not, every such target's C++ sources to unity_sources.txt in the build
# folder ("target path" a line, paths from the top of the tree), which tests/layout reads to find
# two files of one target that declare the same name at file scope.
function(braxo_unity_tree dir)
    if(dir STREQUAL CMAKE_SOURCE_DIR)
        set_property(GLOBAL PROPERTY _braxo_unity_sources "")
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT (type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE"))
            continue()
        endif()
        get_target_property(target_dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.(cpp|cc|cxx)$")
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_dir} NORMALIZE
                    OUTPUT_VARIABLE path)
                cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE relative)
                set_property(GLOBAL APPEND PROPERTY _braxo_unity_sources "${target} ${relative}")
            endif()
        endforeach()
        if(BRAXO_UNITY)
            braxo_unity(${target})
        endif()
    endforeach()
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        braxo_unity_tree(${child})
    endforeach()
    if(dir STREQUAL CMAKE_SOURCE_DIR)
        get_property(lines GLOBAL PROPERTY _braxo_unity_sources)
        list(JOIN lines "\n" text)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/unity_sources.txt CONTENT "${text}\n")
    endif()
endfunction()
