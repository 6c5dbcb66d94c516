# Regenerates the card pictures into a scratch folder and fails unless every file, and the set of
# files, equals what is committed in assets/.
file(REMOVE_RECURSE ${CARTELLA})
execute_process(COMMAND ${PYTHON} ${GENERATORE} ${CARTELLA} RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${esito}")
endif()

file(GLOB nuovi RELATIVE ${CARTELLA} ${CARTELLA}/*)
file(GLOB presenti RELATIVE ${ASSETS} ${ASSETS}/*.svg ${ASSETS}/*.qrc)
list(SORT nuovi)
list(SORT presenti)
if(NOT nuovi STREQUAL presenti)
    message(FATAL_ERROR "assets/ holds ${presenti}\nbut the generator writes ${nuovi}")
endif()

set(diversi "")
foreach(nome IN LISTS nuovi)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CARTELLA}/${nome}
                            ${ASSETS}/${nome} RESULT_VARIABLE differenza)
    if(NOT differenza EQUAL 0)
        list(APPEND diversi ${nome})
    endif()
endforeach()
if(diversi)
    message(FATAL_ERROR "out of date, run python3 tools/genera_carte.py: ${diversi}")
endif()
list(LENGTH nuovi quanti)
message(STATUS "all ${quanti} files equal the generator's output")
