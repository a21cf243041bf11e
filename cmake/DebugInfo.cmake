# tavix is the template of every runtime image, so whatever it carries every
# made program carries. Right after it links, its debugging information and
# symbol table go to NAME.debug beside it (which gdb finds through the
# .gnu_debuglink it is given), before the runtime-image offsets are read
# from it; nothing changes the file after that. The sanitizer builds keep
# theirs in place for their reports.
function(tavix_split_debug_info target)
  if(TAVIX_SANITIZE)
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug
            $<TARGET_FILE:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    COMMENT "Splitting the debugging information off ${target}"
    VERBATIM)
endfunction()
