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
  return Candado(h, ruta, so);
}

bool Candado::sigue_en_su_nombre() const {
  EstadoArchivo tenido, nombrado;
  if (!so_->estado(fd_, &tenido)) return false;
  const Descriptor h = so_->abrir(ruta_.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  // A file deleted the old way keeps its name, which nobody can open, until its last
  // handle (this one) closes: no other copy can lock a file of that name meanwhile.
  if (h == sin_descriptor) return ultimo_error_so() == ERROR_ACCESS_DENIED && tenido.borrado_pendiente;
  const bool leido = so_->estado(h, &nombrado);
  so_->cerrar(h);
  return leido && tenido.volumen == nombrado.volumen && tenido.indice == nombrado.indice;
}

}  // namespace tarvelo
