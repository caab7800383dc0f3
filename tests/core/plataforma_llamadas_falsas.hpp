#pragma once
// What the two fake file systems (POSIX and Windows) share: the kinds of call, the log of
// every call, and the table of the calls a test makes fail.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tarvelo::prueba {

enum class Llamada : std::uint8_t {
  Abrir,
  Leer,
  Escribir,
  Sincronizar,
  Cerrar,
  Renombrar,
  Bloquear,
  Borrar,
  Estado,
  CambiarModo,      // POSIX only
  CarpetaConocida,  // Windows only
};

// `Codigo` is the system's error code: errno's int, or GetLastError's DWORD.
template <class Codigo>
class LlamadasFalsas {
 public:
  // The `vez`-th call (from 1) of `llamada` fails with error `codigo`; a `codigo` of 0 makes
  // a read or a write report 0 bytes instead. A failing close still closes.
  void fallar(Llamada llamada, Codigo codigo, int vez = 1) { fallos_[{llamada, vez}] = codigo; }

  std::vector<Llamada> registro;  // every call, in order

 protected:
  // The error this call of `llamada` fails with, if the test asked for one; counts the call.
  // The caller has logged it in `registro` first.
  std::optional<Codigo> fallo(Llamada llamada) {
    const int vez = ++veces_[llamada];
    const auto f = fallos_.find({llamada, vez});
    if (f == fallos_.end()) return std::nullopt;
    return f->second;
  }

 private:
  std::map<std::pair<Llamada, int>, Codigo> fallos_;
  std::map<Llamada, int> veces_;
};

}  // namespace tarvelo::prueba
