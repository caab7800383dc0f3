#include "plataforma/lectura.hpp"

#include <algorithm>

#include "plataforma/error_so.hpp"

namespace tarvelo {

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
  if (!leer_lleno(so, archivo.fd, bytes.data(), bytes.size(), leidos)) return FalloLectura{ultimo_error_so()};
  if (leidos < bytes.size()) {  // it shrank meanwhile
    bytes.resize(leidos);
    return bytes;
  }
  // It may have grown since it was measured, or be one of the system's files whose length
  // says nothing (under /proc on Linux): the rest, a slice at a time, never past the limit.
  char trozo[1 << 16];
  for (;;) {
    std::size_t n = 0;
    if (!leer_lleno(so, archivo.fd, trozo, sizeof trozo, n)) return FalloLectura{ultimo_error_so()};
    if (n > tope - std::min<std::uint64_t>(tope, bytes.size())) return demasiado_largo;
    bytes.append(trozo, n);
    if (n < sizeof trozo) return bytes;
  }
}

}  // namespace tarvelo
