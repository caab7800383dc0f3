# The Windows build: fmt header-only from Debian's headers, GoogleTest built from Debian's
# sources, and Wine to run what was built. No Qt for Windows is available, so no window.

# fmt: only its headers, copied so that the cross compiler never sees the host's /usr/include.
set(fmt_incluye ${CMAKE_BINARY_DIR}/fmt-incluye)
if(NOT EXISTS ${fmt_incluye}/fmt/format.h)
  if(NOT EXISTS /usr/include/fmt/format.h)
    message(FATAL_ERROR "libfmt-dev is missing: its headers are built in header-only")
  endif()
  file(COPY /usr/include/fmt DESTINATION ${fmt_incluye})
endif()
add_library(fmt_solo_cabeceras INTERFACE)
target_include_directories(fmt_solo_cabeceras SYSTEM INTERFACE ${fmt_incluye})
target_compile_definitions(fmt_solo_cabeceras INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS fmt_solo_cabeceras)

enable_language(RC)

# Unicode and wide-character Win32 calls everywhere; no min/max macros.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
# localtime_r and the other reentrant calls that MinGW-w64 offers.
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS)
# Programs that need no MinGW DLL next to them under Wine.
add_link_options(-static -static-libgcc -static-libstdc++)

if(TARVELO_TESTS)
  set(TARVELO_GTEST_FUENTES /usr/src/googletest CACHE PATH "Debian's googletest sources")
  if(NOT EXISTS ${TARVELO_GTEST_FUENTES}/CMakeLists.txt)
    message(FATAL_ERROR "googletest sources are missing in ${TARVELO_GTEST_FUENTES}")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TARVELO_GTEST_FUENTES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

  # Wine: the 64-bit loader, wherever the distribution puts it.
  find_program(TARVELO_WINE NAMES wine64 wine
               PATHS /usr/lib/wine /usr/lib/x86_64-linux-gnu/wine /usr/lib64/wine /opt/wine-stable/bin
               NO_CMAKE_FIND_ROOT_PATH)
  if(NOT TARVELO_WINE)
    message(FATAL_ERROR "wine64 is missing: the Windows tests run under Wine")
  endif()
  # A private prefix inside the build folder, no Wine chatter in the tests' output, no
  # display (nothing here draws), and no offer to install Mono or Gecko, which would wait
  # for a click.
  set(TARVELO_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
  set(TARVELO_WINE_ENTORNO ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      WINEPREFIX=${TARVELO_WINEPREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVELO_WINE_ENTORNO} ${TARVELO_WINE})
endif()
