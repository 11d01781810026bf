# Runs at install time (install(CODE) includes it): writes the menu entry and its starter with
# the paths of this install, since `cmake --install --prefix` may install under another prefix
# than the one configured. Expects TSIFREL_APP_ID, TSIFREL_BINDIR, TSIFREL_LIBEXECDIR (relative
# to the prefix, or absolute), TSIFREL_DATA_SOURCE and TSIFREL_DATA_BINARY.

function(tsifrel_installed_path variable directory file)
  if(IS_ABSOLUTE "${directory}")
    set(${variable} "${directory}/${file}" PARENT_SCOPE)
  else()
    set(${variable} "${CMAKE_INSTALL_PREFIX}/${directory}/${file}" PARENT_SCOPE)
  endif()
endfunction()

tsifrel_installed_path(program "${TSIFREL_BINDIR}" tsifrel)
tsifrel_installed_path(starter "${TSIFREL_LIBEXECDIR}" tsifrel/start-in-data-folder)

# The starter's shell word: the path in single quotes, each quote in it as '\''.
string(REPLACE "'" "'\\''" TSIFREL_PROGRAM "${program}")
set(TSIFREL_PROGRAM "'${TSIFREL_PROGRAM}'")

# The Exec key's argument: plain when it holds only safe characters, otherwise in double quotes
# with the reserved characters escaped (a backslash is itself escaped once more as a string
# value); a percent sign, a field code introducer, is doubled either way.
string(REPLACE "%" "%%" TSIFREL_MENU_EXEC "${starter}")
if(NOT TSIFREL_MENU_EXEC MATCHES "^[A-Za-z0-9/._+%-]+$")
  string(REPLACE "\\" "\\\\\\\\" TSIFREL_MENU_EXEC "${TSIFREL_MENU_EXEC}")
  foreach(reserved "\"" "`" "$")
    string(REPLACE "${reserved}" "\\\\${reserved}" TSIFREL_MENU_EXEC "${TSIFREL_MENU_EXEC}")
  endforeach()
  set(TSIFREL_MENU_EXEC "\"${TSIFREL_MENU_EXEC}\"")
endif()
if(TSIFREL_MENU_EXEC MATCHES "[\n\r\t]" OR TSIFREL_PROGRAM MATCHES "[\n\r]")
  message(FATAL_ERROR "The install prefix holds a line break or a tab: ${CMAKE_INSTALL_PREFIX}")
endif()

configure_file("${TSIFREL_DATA_SOURCE}/tsifrel.desktop.in"
               "${TSIFREL_DATA_BINARY}/installed/${TSIFREL_APP_ID}.desktop" @ONLY)
configure_file("${TSIFREL_DATA_SOURCE}/start-in-data-folder.in"
               "${TSIFREL_DATA_BINARY}/installed/start-in-data-folder" @ONLY)
