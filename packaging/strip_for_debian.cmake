# Run by cpack once the package's files are staged: strips the game as
# Debian's dh_strip does, without the compiler's identification (.comment)
# and notes that a stripped binary has no use for.
set(binary ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_FLUMOX_BINARY})
if(NOT EXISTS ${binary})
    message(FATAL_ERROR "no game to strip at ${binary}")
endif()
execute_process(COMMAND ${CPACK_FLUMOX_STRIP} --remove-section=.comment --remove-section=.note ${binary}
                COMMAND_ERROR_IS_FATAL ANY)
