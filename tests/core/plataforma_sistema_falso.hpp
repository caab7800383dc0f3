#pragma once
// A file system that passes every call to the real one, except the calls a test makes
// fail; it logs the calls and keeps the descriptors that are still open.

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/sistema_archivos.hpp"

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
  CambiarModo
};

class SistemaFalso : public SistemaArchivos {
 public:
  // The `vez`-th call (from 1) of `llamada` fails with errno `codigo`; a `codigo` of 0
  // makes a read or a write return 0 bytes instead. A failing close still closes.
  void fallar(Llamada llamada, int codigo, int vez = 1) { fallos_[{llamada, vez}] = codigo; }

  // Every write accepts at most this many bytes.
  std::size_t tope_por_escritura = std::numeric_limits<std::size_t>::max();

  std::vector<Llamada> registro;  // every call, in order
  std::set<int> abiertos;         // descriptors opened through here and not closed

  int abrir(const char* ruta, int banderas, mode_t modo) override {
    if (falla(Llamada::Abrir)) return -1;
    const int fd = SistemaArchivos::abrir(ruta, banderas, modo);
    if (fd >= 0) abiertos.insert(fd);
    return fd;
  }
  ssize_t leer(int fd, void* destino, std::size_t cuantos) override {
    if (falla(Llamada::Leer)) return errno == 0 ? 0 : -1;
    return SistemaArchivos::leer(fd, destino, cuantos);
  }
  ssize_t escribir(int fd, const void* origen, std::size_t cuantos) override {
    if (falla(Llamada::Escribir)) return errno == 0 ? 0 : -1;
    return SistemaArchivos::escribir(fd, origen, std::min(cuantos, tope_por_escritura));
  }
  int sincronizar(int fd) override {
    if (falla(Llamada::Sincronizar)) return -1;
    return SistemaArchivos::sincronizar(fd);
  }
  int cerrar(int fd) override {
    abiertos.erase(fd);
    const bool fallar_ahora = falla(Llamada::Cerrar);
    const int codigo = errno;
    const int r = SistemaArchivos::cerrar(fd);
    if (fallar_ahora) errno = codigo;
    return fallar_ahora ? -1 : r;
  }
  int renombrar(const char* desde, const char* hacia) override {
    if (falla(Llamada::Renombrar)) return -1;
    return SistemaArchivos::renombrar(desde, hacia);
  }
  int bloquear(int fd, int operacion) override {
    if (falla(Llamada::Bloquear)) return -1;
    return SistemaArchivos::bloquear(fd, operacion);
  }
  int borrar(const char* ruta) override {
    if (falla(Llamada::Borrar)) return -1;
    return SistemaArchivos::borrar(ruta);
  }
  int estado(int fd, struct stat* st) override {
    if (falla(Llamada::Estado)) return -1;
    return SistemaArchivos::estado(fd, st);
  }
  int cambiar_modo(int fd, mode_t modo) override {
    if (falla(Llamada::CambiarModo)) return -1;
    return SistemaArchivos::cambiar_modo(fd, modo);
  }

 private:
  // Logs the call; when it is one that must fail, sets errno and says so.
  bool falla(Llamada llamada) {
    registro.push_back(llamada);
    const int vez = ++veces_[llamada];
    const auto f = fallos_.find({llamada, vez});
    if (f == fallos_.end()) return false;
    errno = f->second;
    return true;
  }

  std::map<std::pair<Llamada, int>, int> fallos_;
  std::map<Llamada, int> veces_;
};

}  // namespace tarvelo::prueba
