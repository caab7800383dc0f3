#include "plataforma/lectura.hpp"

#include <windows.h>

#include <algorithm>

#include <fmt/format.h>

#include "plataforma/error_so.hpp"

namespace tarvelo {

bool FalloLectura::no_existe() const {
  return no_es_archivo == nullptr && !demasiado_largo &&
         (codigo == ERROR_FILE_NOT_FOUND || codigo == ERROR_PATH_NOT_FOUND);
}

std::string FalloLectura::texto() const {
  if (no_es_archivo != nullptr) return fmt::format("no es un archivo común (es {})", no_es_archivo);
  return texto_error_so(codigo);
}

namespace {

FalloLectura fallo_del_sistema() { return FalloLectura{static_cast<int>(GetLastError())}; }

// Reads into [destino, destino + cuantos) until it is full or the file ends; false with the
// code in GetLastError on failure.
bool leer_lleno(SistemaArchivos& so, Descriptor h, char* destino, std::size_t cuantos, std::size_t& leidos) {
  leidos = 0;
  while (leidos < cuantos) {
    const auto pedir = static_cast<unsigned long>(std::min<std::size_t>(cuantos - leidos, std::size_t{1} << 30));
    unsigned long n = 0;
    if (!so.leer(h, destino + leidos, pedir, &n)) return false;
    if (n == 0) break;
    leidos += n;
  }
  return true;
}

}  // namespace

std::variant<ArchivoComun, FalloLectura> abrir_archivo_comun(const std::filesystem::path& ruta, SistemaArchivos& so) {
  // Backup semantics open a folder too, so that it can be named for what it is; the
  // document may be open in other programs, which may even be replacing it.
  const Descriptor h = so.abrir(ruta.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS);
  if (h == sin_descriptor) return fallo_del_sistema();
  CerrarAlSalir cierre{so, h};
  EstadoArchivo e;
  if (!so.estado(h, &e)) return fallo_del_sistema();
  if (e.tipo == FILE_TYPE_PIPE) return FalloLectura{0, "una tubería con nombre"};
  if (e.tipo != FILE_TYPE_DISK) return FalloLectura{0, "un dispositivo"};
  if (e.atributos & FILE_ATTRIBUTE_DIRECTORY) return FalloLectura{0, "una carpeta"};
  cierre.fd = sin_descriptor;  // open for the caller
  return ArchivoComun{h, e.largo, 0};
}

std::variant<TextoGrande, FalloLectura> leer_archivo(const std::filesystem::path& ruta, SistemaArchivos& so,
                                                     std::uint64_t tope) {
  auto abierto = abrir_archivo_comun(ruta, so);
  if (auto* fallo = std::get_if<FalloLectura>(&abierto)) return *fallo;
  const ArchivoComun archivo = std::get<ArchivoComun>(abierto);
  const CerrarAlSalir cierre{so, archivo.fd};
  const FalloLectura demasiado_largo{0, nullptr, true};
  if (archivo.largo > tope) return demasiado_largo;

  TextoGrande bytes;
  bytes.resize(static_cast<std::size_t>(archivo.largo));
  std::size_t leidos = 0;
  if (!leer_lleno(so, archivo.fd, bytes.data(), bytes.size(), leidos)) return fallo_del_sistema();
  if (leidos < bytes.size()) {  // it shrank meanwhile
    bytes.resize(leidos);
    return bytes;
  }
  // It may have grown since it was measured: the rest, a slice at a time, never past the limit.
  char trozo[1 << 16];
  for (;;) {
    std::size_t n = 0;
    if (!leer_lleno(so, archivo.fd, trozo, sizeof trozo, n)) return fallo_del_sistema();
    if (n > tope - std::min<std::uint64_t>(tope, bytes.size())) return demasiado_largo;
    bytes.append(trozo, n);
    if (n < sizeof trozo) return bytes;
  }
}

}  // namespace tarvelo
