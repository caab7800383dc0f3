#pragma once
// Antivirus scanners, search indexers and sync clients open a file that was just written
// for a moment; a call refused then goes through a little later. A program that keeps the
// file open without sharing it keeps refusing, and the call fails with the system's reason.

#ifdef _WIN32

#include <windows.h>

#include "plataforma/error_so.hpp"
#include "plataforma/sistema_archivos.hpp"

namespace tarvelo {

inline constexpr unsigned long esperas_breves[] = {50, 100, 150, 200};

// The codes of a file held for a moment by another program.
inline bool retenido_por_otro(int codigo) {
  return codigo == ERROR_SHARING_VIOLATION || codigo == ERROR_ACCESS_DENIED || codigo == ERROR_LOCK_VIOLATION;
}

// Runs `intento` (true on success; on failure the code in GetLastError) and, while it fails
// with one of those codes, again after each of the short waits. On failure GetLastError
// holds the last attempt's code.
template <class Intento>
bool con_esperas(SistemaArchivos& so, Intento&& intento) {
  if (intento()) return true;
  for (const unsigned long espera : esperas_breves) {
    const int codigo = ultimo_error_so();
    if (!retenido_por_otro(codigo)) return false;
    so.esperar(espera);
    if (intento()) return true;
  }
  return false;
}

}  // namespace tarvelo

#endif
