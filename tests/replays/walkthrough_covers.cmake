# Included by run_walkthrough.cmake with -DCHECK=ON: what the whole walkthrough covers, read from
# the states that it prints after each "expect scene" and each "expect record.item." line. A run
# that draws nothing never loads a picture, so the states' pictures are checked against the files.

file(READ ${SCRIPT} content)
string(REGEX REPLACE "(\nexpect (scene |record\\.item\\.)[^\n]*)" "\\1\nstate" content "${content}")
file(WRITE ${WORK}/checked.replay "${content}")
execute_process(COMMAND ${REPLAY} --documents ${WORK}/documents ${WORK}/checked.replay
                RESULT_VARIABLE rc OUTPUT_VARIABLE states ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    string(REGEX MATCH "vesk-replay: [^\n]*" why "${err}")
    message(FATAL_ERROR "the whole run: ${why}")
endif()

# Every view that the game names.
file(GLOB_RECURSE sources ${SOURCES}/src/game/*.cpp)
set(views "")
foreach(source IN LISTS sources)
    file(STRINGS ${source} named REGEX "\"scene\\.vesk\\.[a-z0-9_]+\"")
    string(REGEX MATCHALL "scene\\.vesk\\.[a-z0-9_]+" named "${named}")
    list(APPEND views ${named})
endforeach()
list(REMOVE_DUPLICATES views)

string(REGEX MATCHALL "\"scene\":\"[^\"]+\"" entered "${states}")
string(REGEX REPLACE "\"scene\":\"([^\"]+)\"" "\\1" entered "${entered}")
set(unseen ${views})
list(REMOVE_ITEM unseen ${entered})

# Every item held at some point: the item list of the record, item N at place N - 1.
string(REGEX MATCHALL "\"item\":\\[[0-9,]+\\]" lists "${states}")
set(held "")
foreach(items IN LISTS lists)
    string(REGEX REPLACE "\"item\":\\[([0-9,]+)\\]" "\\1" items "${items}")
    string(REPLACE "," ";" items "${items}")
    set(n 0)
    foreach(state IN LISTS items)
        math(EXPR n "${n} + 1")
        if(NOT state EQUAL 0)
            list(APPEND held ${n})
        endif()
    endforeach()
    set(count ${n})
endforeach()
set(never "")
foreach(n RANGE 1 ${count})
    if(NOT n IN_LIST held)
        list(APPEND never ${n})
    endif()
endforeach()

# Every picture shown is among the assets, with its double-resolution twin.
string(REGEX MATCHALL "\"path\":\"[^\"]+\\.(png|jpg)\"" shown "${states}")
string(REGEX REPLACE "\"path\":\"([^\"]+)\"" "\\1" shown "${shown}")
list(REMOVE_DUPLICATES shown)
set(absent "")
foreach(path IN LISTS shown)
    string(REGEX REPLACE "\\.([a-z]+)$" "@2x.\\1" twin "${path}")
    if(NOT EXISTS ${SOURCES}/assets/${path} OR NOT EXISTS ${SOURCES}/assets/${twin})
        list(APPEND absent ${path})
    endif()
endforeach()

list(LENGTH views total)
list(LENGTH unseen unseenCount)
if(unseen OR never OR absent OR total LESS 90)
    message(FATAL_ERROR "of ${total} views, never entered: ${unseen}\n"
                        "of ${count} items, never held: ${never}\npictures missing: ${absent}")
endif()
