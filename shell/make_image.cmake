# Makes the shell's runtime image and stamps it: its icon, the name BRANT
# and a captioned frame (caption, system menu, minimize box).
#   cmake -DTEMPLATE= -DMAKER= -DSTAMPER= -DSCRIPT= -DICON= -DOUTPUT= -P make_image.cmake
execute_process(COMMAND ${MAKER} --template ${TEMPLATE} --script ${SCRIPT} --output ${OUTPUT}
                RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "TVX_make could not make ${OUTPUT}")
endif()

# TVX_embd reports on the clipboard: a private clipboard file, no display.
get_filename_component(_dir ${OUTPUT} DIRECTORY)
set(_clipboard ${_dir}/.stamp-result)
file(REMOVE ${_clipboard})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        TAVIX_CLIPBOARD=${_clipboard} ${STAMPER} ${OUTPUT} ${ICON} BRANT 11001010)
if(EXISTS ${_clipboard})
  file(READ ${_clipboard} _result)
  file(REMOVE ${_clipboard})
endif()
if(NOT _result MATCHES "^Successfully wrote icon")
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "TVX_embd could not stamp ${OUTPUT}: ${_result}")
endif()
