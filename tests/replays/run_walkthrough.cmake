# Plays a walkthrough on a fresh documents folder, whole or in parts.
#
# With -DPARTS=ON the script is cut at each "# -- close and continue --" line into runs that
# share the one folder: each run ends with the process (the save then holds what the last change
# of view wrote), and the lines "#| ..." that follow a cut, comments to the whole run, open the
# next run from the title.
#
# With -DCHECK=ON it runs whole with a "state" after every "expect scene" line, and checks what
# those states show: every view of the game entered (the names that its sources give), every item
# held at some point, and every picture shown present among the assets, but for the families still
# being drawn (PENDING).
#
# -DREPLAY=vesk-replay -DSCRIPT=walkthrough.replay -DWORK=dir [-DPARTS=ON | -DCHECK=ON -DSOURCES=dir]
cmake_policy(VERSION 3.20)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/documents)

function(play script label)
    execute_process(COMMAND ${REPLAY} --documents ${WORK}/documents ${script}
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        string(REGEX MATCH "vesk-replay: [^\n]*" why "${err}")
        message(FATAL_ERROR "${label}: ${why}")
    endif()
endfunction()

if(CHECK)
    include(${CMAKE_CURRENT_LIST_DIR}/walkthrough_covers.cmake)
    return()
endif()

if(NOT PARTS)
    play(${SCRIPT} "the whole run")
    return()
endif()

# Line by line, with the semicolons of the comments kept out of the list's way.
file(READ ${SCRIPT} content)
string(REPLACE ";" "<semicolon>" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(part 1)
set(text "")
foreach(line IN LISTS lines)
    string(REPLACE "<semicolon>" ";" line "${line}")
    if(line STREQUAL "# -- close and continue --")
        file(WRITE ${WORK}/part${part}.replay "${text}")
        play(${WORK}/part${part}.replay "part ${part} (${WORK}/part${part}.replay)")
        math(EXPR part "${part} + 1")
        set(text "")
    elseif(line MATCHES "^#\\| (.*)$")
        string(APPEND text "${CMAKE_MATCH_1}\n")
    else()
        string(APPEND text "${line}\n")
    endif()
endforeach()
file(WRITE ${WORK}/part${part}.replay "${text}")
play(${WORK}/part${part}.replay "part ${part} (${WORK}/part${part}.replay)")
