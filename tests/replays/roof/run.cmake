# Runs one replay script from its prepared save, in a fresh documents folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# Not a first launch, which would start the record afresh.
file(WRITE ${WORK}/isFirstAccess "{}")
configure_file(${SAVE} ${WORK}/Game_Data COPYONLY)
execute_process(COMMAND ${REPLAY} --documents ${WORK} ${SCRIPT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} failed")
endif()
