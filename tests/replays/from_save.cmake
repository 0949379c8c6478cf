# Plays a script that checks itself with `expect`, from a prepared save.
# Expects REPLAY (the program), SCRIPT, SAVE (the record to start from) and WORK (a scratch folder).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/documents)
file(WRITE ${WORK}/documents/isFirstAccess "{}")
file(COPY_FILE ${SAVE} ${WORK}/documents/Game_Data)
execute_process(COMMAND ${REPLAY} --documents ${WORK}/documents ${SCRIPT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} failed (${rc})")
endif()
