# `tavrel --help` and a refused argument in the language the program speaks,
# before any window and without a display: the locale's, or the choice
# remembered in the working folder or the data folder. Each case runs the
# program in a fresh folder of SCRATCH with its own home.
#   cmake -DPROGRAM=<tavrel> -DSCRATCH=<folder> -P help_language.cmake

function(run_case name locale work_lingua data_lingua arguments expected)
  set(root ${SCRATCH}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/work ${root}/home/.local/share/Tavrel ${root}/runtime)
  file(CHMOD ${root}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  if(work_lingua)
    file(WRITE ${root}/work/Lingua.txt "${work_lingua}\n")
  endif()
  if(data_lingua)
    file(WRITE ${root}/home/.local/share/Tavrel/Lingua.txt "${data_lingua}\n")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LANG --unset=LC_MESSAGES --unset=DISPLAY
      --unset=WAYLAND_DISPLAY --unset=XDG_DATA_HOME LC_ALL=${locale} HOME=${root}/home
      XDG_RUNTIME_DIR=${root}/runtime QT_QPA_PLATFORM=offscreen ${PROGRAM} ${arguments}
    WORKING_DIRECTORY ${root}/work
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  set(said "${out}${err}")
  if(NOT said MATCHES "${expected}")
    message(SEND_ERROR "${name}: expected /${expected}/, the program said:\n${said}")
  endif()
  file(GLOB left RELATIVE ${root} ${root}/work/* ${root}/home/.local/share/Tavrel/*)
  list(REMOVE_ITEM left work/Lingua.txt home/.local/share/Tavrel/Lingua.txt)
  if(left)
    message(SEND_ERROR "${name}: the program left ${left}")
  endif()
  message(STATUS "ok   ${name} (exit ${status})")
endfunction()

run_case(english_locale en_US.UTF-8 "" "" --help "^Usage: tavrel \\[--data-folder\\]\n")
run_case(c_locale C.UTF-8 "" "" --help "^Uso: tavrel \\[--data-folder\\]\n")
run_case(italian_locale it_IT.UTF-8 "" "" --help "^Uso: tavrel")
run_case(german_locale de_DE.UTF-8 "" "" --help "^Usage: tavrel")
run_case(italian_remembered_here en_US.UTF-8 it "" --help "^Uso: tavrel")
run_case(english_remembered_in_the_data_folder C.UTF-8 "" en --help "^Usage: tavrel")
run_case(the_working_folder_first C.UTF-8 it en --help "^Uso: tavrel")
run_case(refused_in_english en_US.UTF-8 "" "" --bogus "^tavrel: unrecognised argument: \"--bogus\"\n")
run_case(refused_in_italian C.UTF-8 "" "" --bogus "^tavrel: argomento non riconosciuto: \"--bogus\"\n")
