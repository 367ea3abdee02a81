# The program loads Qt Core and no display library: not Qt Gui, Widgets or
# PrintSupport (readelf's list of the shared libraries it needs).
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf -d ${PROGRAM} failed")
endif()
if(NOT dynamic MATCHES "libQt6Core")
  message(FATAL_ERROR "tavrel-events does not name Qt Core: the check reads nothing")
endif()
foreach(library Qt6Gui Qt6Widgets Qt6PrintSupport)
  if(dynamic MATCHES "lib${library}")
    message(FATAL_ERROR "tavrel-events needs lib${library}")
  endif()
endforeach()
