# Plays the signature runs and compares their digests with the committed ones.
# Seed 3 over 80 games meets a four-of-a-month deal and a full field; the rows after the
# presets' play the slower 名人 over a few games and 入門 over as many. -DUPDATE=ON writes the
# digests to EXPECTED instead (for a change of play that is meant).
set(presets default nodekiyaku nofuke amesima yonmai-oya nocontest child)
set(strategies ordinary child random)
set(games 80)
set(seed 3)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(actual "")

# Writes the rule preset's file once.
function(rule_file preset)
  set(rule ${WORK}/rule-${preset})
  if(EXISTS ${rule})
    return()
  endif()
  execute_process(COMMAND ${PRESET} ${preset} ${rule} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the rule preset ${preset} could not be written")
  endif()
endfunction()

# Plays `count` games of seed 3 under the preset with the simulator options that follow and
# adds the log's digest to `actual` as the row "<preset> <name> <digest>".
function(play preset name count)
  rule_file(${preset})
  set(log ${WORK}/log-${preset}-${name}.jsonl)
  execute_process(COMMAND ${SIM} --games ${count} --seed ${seed} --rules ${WORK}/rule-${preset}
                          ${ARGN} --log ${log}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the simulator failed on ${preset} ${name} (status ${rc})")
  endif()
  file(SHA256 ${log} digest)
  set(actual "${actual}${preset} ${name} ${digest}\n" PARENT_SCOPE)
endfunction()

foreach(preset IN LISTS presets)
  foreach(strategy IN LISTS strategies)
    play(${preset} ${strategy} ${games} --seat0 ${strategy})
  endforeach()
endforeach()
# 名人 looks ahead for a fraction of a second a choice: a few games of it in seat 0 and as a
# computer player. 入門 in seat 0 and as both computer players, under two rule sets.
play(default master 2 --seat0 master)
play(default com1-master 2 --com1 master)
foreach(preset default nodekiyaku)
  play(${preset} beginner ${games} --seat0 beginner)
  play(${preset} com-beginner ${games} --com1 beginner --com2 beginner)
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
