# Fails on a fixed wait in a test without the reason for it: a `qWait(` line needs a comment
# on the line or on the line above. A wait before a positive check ties the result to the
# machine's speed and one before a negative check can hide a late fault, so a test waits on a
# condition unless nothing can be waited on. Run as `cmake -DRAIZ=<source dir> -P esperas.cmake`.
set(faltas "")
file(GLOB_RECURSE fuentes RELATIVE ${RAIZ} ${RAIZ}/tests/*.cpp ${RAIZ}/tests/*.hpp)
foreach(f ${fuentes})
  # One list item per line: semicolons and square brackets, which CMake's lists read, go.
  file(READ ${RAIZ}/${f} texto)
  string(REGEX REPLACE "[][;]" "," texto "${texto}")
  string(REPLACE "\n" ";" lineas "${texto}")
  set(anterior "")
  set(numero 0)
  foreach(l IN LISTS lineas)
    math(EXPR numero "${numero} + 1")
    if(l MATCHES "qWait\\(" AND NOT l MATCHES "//" AND NOT anterior MATCHES "^[ \t]*//")
      string(APPEND faltas "\n  ${f}:${numero}: ${l}")
    endif()
    set(anterior "${l}")
  endforeach()
endforeach()
if(faltas)
  message(FATAL_ERROR "A fixed wait without a comment that says why:${faltas}")
endif()
