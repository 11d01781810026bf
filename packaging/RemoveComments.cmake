# Run by CPack on the staged files, after the stripping install and before packing: removes the
# compilers' .comment notes from the program, as Debian's own packaging does when it strips.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/tsifrel")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_TSIFREL_OBJCOPY}" --remove-section=.comment "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
