# Plays the signature runs and compares their digests with the committed ones.
# Seed 3 over 80 games meets a four-of-a-month deal and a full field. -DUPDATE=ON writes the
# digests to EXPECTED instead (for a change of play that is meant).
set(presets default nodekiyaku nofuke amesima yonmai-oya nocontest child)
set(strategies ordinary child random)
set(games 80)
set(seed 3)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(actual "")
foreach(preset IN LISTS presets)
  set(rule ${WORK}/rule-${preset})
  execute_process(COMMAND ${PRESET} ${preset} ${rule} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the rule preset ${preset} could not be written")
  endif()
  foreach(strategy IN LISTS strategies)
    set(log ${WORK}/log-${preset}-${strategy}.jsonl)
    execute_process(COMMAND ${SIM} --games ${games} --seed ${seed} --rules ${rule}
                            --seat0 ${strategy} --log ${log}
                    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_QUIET)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "the simulator failed on ${preset} ${strategy} (status ${rc})")
    endif()
    file(SHA256 ${log} digest)
    string(APPEND actual "${preset} ${strategy} ${digest}\n")
  endforeach()
endforeach()

if(UPDATE)
  file(WRITE ${EXPECTED} "${actual}")
  message(STATUS "signature written to ${EXPECTED}")
  return()
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "the game plays differently from its signature.\n"
                      "expected:\n${expected}\nplayed:\n${actual}\n"
                      "The logs are in ${WORK}.")
endif()
file(REMOVE_RECURSE ${WORK})
