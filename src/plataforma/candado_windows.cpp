#include "plataforma/candado.hpp"

#include <windows.h>

#include "plataforma/error_so.hpp"

namespace tarvelo {

bool FalloCandado::ocupado() const { return paso == Paso::Bloquear && codigo == ERROR_LOCK_VIOLATION; }

std::variant<Candado, FalloCandado> Candado::tomar(const std::filesystem::path& ruta, SistemaArchivos& so) {
  // Shared with every other opener, so that a second copy of the program opens it too and
  // fails at the lock, which is what tells it apart.
  const Descriptor h = so.abrir(ruta.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL);
  if (h == sin_descriptor) return FalloCandado{FalloCandado::Paso::Abrir, ultimo_error_so()};
  if (!so.bloquear(h)) {
    const int codigo = ultimo_error_so();
    so.cerrar(h);
    return FalloCandado{FalloCandado::Paso::Bloquear, codigo};
  }
  return Candado(h, so);
}

}  // namespace tarvelo
