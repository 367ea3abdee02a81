# The program run as an English-speaking user runs it (LANG=en_US.UTF-8,
# neither LC_ALL nor LC_MESSAGES set), in a scratch folder of its own: its
# help, its refusals and its answers (a night, the rare sights of a year)
# hold none of the Italian words of its sentences and of the events' names.
# Under LANG=C the same line is Italian, so the check would see a catalogue
# that is not installed.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${SCRATCH}/Imp.txt "105,12,29,41,54,69\r\n")

function(run_as language out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES --unset=LANGUAGE
      LANG=${language} HOME=${SCRATCH} XDG_DATA_HOME=${SCRATCH}/data ${PROGRAM} ${ARGN}
    WORKING_DIRECTORY ${SCRATCH}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(${out} "${output}${errors}" PARENT_SCOPE)
endfunction()

set(italian_words "Sito" "teoria" "tempi in UTC" "osservabile" "Uso:" "Opzioni" "valore non valido"
  "sconosciut" "vuole" "manca" "dato due" "Per l'elenco" "transito" "Ombra" "Orvenna" "Sole a"
  "crepuscolo" "sorge " "culmina " "tramonta" "occulta " "eclissa " "calo del" "Ganimede" " alle ")

run_as(C.UTF-8 designed nights)
if(NOT designed MATCHES "manca il comando|vuole --date")
  message(FATAL_ERROR "under C the refusal is not the designed Italian:\n${designed}")
endif()

foreach(line "--help" "nights;--help" "mutual;--help" "rare;--help" "nights" "mutual;--from;2016-13-01"
    "comet" "nights;--date;2016-01-07" "nights;--date;2016-01-07;--format;ics"
    "rare;--from;2015;--to;2015;--kinds;triple-shadow,mutual")
  run_as(en_US.UTF-8 said ${line})
  if(line STREQUAL "nights;--date;2016-01-07" AND NOT said MATCHES "^# Site ")
    message(FATAL_ERROR "the heading is not English: ${said}")
  endif()
  foreach(word ${italian_words})
    string(FIND "${said}" "${word}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "tavrel-events ${line} says the Italian \"${word}\":\n${said}")
    endif()
  endforeach()
endforeach()
