# Writes the installed launcher with the installed program's absolute path. Run at install
# time, so that the prefix given to `cmake --install --prefix` is the one written.
# In: TARVELO_BINDIR, TARVELO_DATADIR (relative to the prefix, or absolute), TARVELO_ENTRADA
# (the .desktop.in), TARVELO_SALIDA (where to write it before installing it).
set(bindir "${TARVELO_BINDIR}")
if(NOT IS_ABSOLUTE "${bindir}")
  set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
endif()
set(TARVELO_EXEC "${bindir}/tarvelo")
# A path with characters the launcher reads specially goes between double quotes with them
# escaped; the backslash escape of the value itself comes on top, so "\" becomes four.
if(NOT TARVELO_EXEC MATCHES "^[A-Za-z0-9/._+-]+$")
  string(REPLACE "\\" "\\\\\\\\" TARVELO_EXEC "${TARVELO_EXEC}")
  string(REPLACE "\"" "\\\\\"" TARVELO_EXEC "${TARVELO_EXEC}")
  string(REPLACE "`" "\\\\`" TARVELO_EXEC "${TARVELO_EXEC}")
  string(REPLACE "$" "\\\\$" TARVELO_EXEC "${TARVELO_EXEC}")
  string(REPLACE "%" "%%" TARVELO_EXEC "${TARVELO_EXEC}")
  set(TARVELO_EXEC "\"${TARVELO_EXEC}\"")
endif()
configure_file("${TARVELO_ENTRADA}" "${TARVELO_SALIDA}" @ONLY)
set(aplicaciones "${TARVELO_DATADIR}/applications")
if(NOT IS_ABSOLUTE "${aplicaciones}")
  set(aplicaciones "${CMAKE_INSTALL_PREFIX}/${aplicaciones}")
endif()
file(INSTALL "${TARVELO_SALIDA}" DESTINATION "${aplicaciones}")
