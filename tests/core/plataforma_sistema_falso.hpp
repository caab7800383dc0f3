#pragma once
// A file system that passes every call to the real one, except the calls a test makes
// fail; it logs the calls and keeps the descriptors that are still open. Its forced writes
// can be made as slow as a busy disk's: TARVELO_PRUEBA_FSYNC_MS=600 makes every fake's
// `sincronizar` take 600 ms more, to show that no test rests on the disk's speed.

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "plataforma/sistema_archivos.hpp"
#include "plataforma_llamadas_falsas.hpp"

namespace tarvelo::prueba {

// The delay that TARVELO_PRUEBA_FSYNC_MS asks for, 0 without it.
inline std::chrono::milliseconds demora_de_sincronizar_del_entorno() {
  const char* ms = std::getenv("TARVELO_PRUEBA_FSYNC_MS");
  return std::chrono::milliseconds(ms ? std::strtol(ms, nullptr, 10) : 0);
}

class SistemaFalso : public SistemaArchivos, public LlamadasFalsas<int> {
 public:
  // Every write accepts at most this many bytes.
  std::size_t tope_por_escritura = std::numeric_limits<std::size_t>::max();
  // Every forced write takes this much longer.
  std::chrono::milliseconds demora_al_sincronizar = demora_de_sincronizar_del_entorno();
  // Runs before every call, with the call's number (from 1) and kind.
  std::function<void(std::size_t, Llamada)> antes_de_cada_llamada;

  std::set<int> abiertos;         // descriptors opened through here and not closed
  // Opens that would have waited for the other end of a named pipe. Each is made not to
  // wait (it is opened non-blocking), so that the call under test ends and the test reports
  // it, whatever the time the rest of the call takes.
  int esperas_en_tuberia = 0;

  int abrir(const char* ruta, int banderas, mode_t modo) override {
    if (falla(Llamada::Abrir)) return -1;
    if (esperaria_en_tuberia(ruta, banderas)) {
      ++esperas_en_tuberia;
      banderas |= O_NONBLOCK;
    }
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
    if (demora_al_sincronizar.count() > 0) std::this_thread::sleep_for(demora_al_sincronizar);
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
  // Only a read-only or write-only open of an existing pipe, without O_NONBLOCK, waits.
  static bool esperaria_en_tuberia(const char* ruta, int banderas) {
    if ((banderas & O_NONBLOCK) != 0 || (banderas & O_ACCMODE) == O_RDWR) return false;
    if ((banderas & O_CREAT) != 0 && (banderas & O_EXCL) != 0) return false;  // fails on anything there
    struct stat st {};
    const int r = (banderas & O_NOFOLLOW) != 0 ? ::lstat(ruta, &st) : ::stat(ruta, &st);
    return r == 0 && S_ISFIFO(st.st_mode);
  }

  // Logs the call; when it is one that must fail, sets errno and says so.
  bool falla(Llamada llamada) {
    registro.push_back(llamada);
    if (antes_de_cada_llamada) antes_de_cada_llamada(registro.size(), llamada);
    const std::optional<int> codigo = fallo(llamada);
    if (codigo) errno = *codigo;
    return codigo.has_value();
  }
};

}  // namespace tarvelo::prueba
