# Plays the seeded bench battle twice, the second time after making objects the battle never uses
# (as the screens before it or a tool around the game may), and holds the two last frames to be the
# same file: what the battle draws must follow from its seed, not from object ids or addresses.
#   cmake -DBENCH=path/to/braxo-bench -DOUT=folder -P same_picture.cmake
file(MAKE_DIRECTORY "${OUT}")
foreach(run plain spare)
    set(extra)
    if(run STREQUAL "spare")
        set(extra --spare-objects 3)
    endif()
    execute_process(COMMAND "${BENCH}" --frames 60 --seed 7 ${extra} --png "${OUT}/${run}.png" --out "${OUT}"
                    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(failed)
        message(FATAL_ERROR "the ${run} run failed: ${said}")
    endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/plain.png" "${OUT}/spare.png"
                RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "the last frames differ: ${OUT}/plain.png and ${OUT}/spare.png")
endif()
