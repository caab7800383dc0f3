#pragma once
// Replacing a file so that it is always either the old content or the whole new one,
// even across a crash or a power cut.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plataforma/error_so.hpp"
#include "plataforma/sistema_archivos.hpp"

namespace tarvelo {

struct FalloEscritura {
  enum class Paso : std::uint8_t { Crear, Leer, Escribir, Sincronizar, Cerrar, Reemplazar };
  Paso paso;
  int codigo;  // errno or GetLastError; 0 for a write that accepted no bytes

  // The system's error text, or "failed to write whole buffer".
  std::string texto() const {
    if (paso == Paso::Escribir && codigo == 0) return "failed to write whole buffer";
    return texto_error_so(codigo);
  }
};

// Writes `bytes` into `temporal`, forces it to the disk, closes it and renames it over
// `destino`; then forces the folder, so that the new name survives a power cut. The target
// is untouched unless every step up to the rename succeeded. A failure to force the folder
// is not reported: the new content is already in place. On Windows the move itself is
// written through (MOVEFILE_WRITE_THROUGH); making the temporary and the move, when another
// program holds a file for a moment, are tried again a few times before they count as failed.
//
// `temporal` is always made anew: whatever stands at that name (a leftover, or a link
// planted there) is removed, never followed or written through. On Linux the new file gets
// the permission bits `modo`, or the usual ones for a new file (0666 less the umask)
// without it; on Windows it takes the folder's inherited access rights.
std::optional<FalloEscritura> escribir_durable(const std::filesystem::path& temporal,
                                               const std::filesystem::path& destino, std::string_view bytes,
                                               std::optional<Permisos> modo = std::nullopt,
                                               SistemaArchivos& so = sistema_real());

// The same with the bytes of the open file `origen`, read to its end a slice at a time, so
// that copying a large file takes no more memory than a small one.
std::optional<FalloEscritura> copiar_durable(Descriptor origen, const std::filesystem::path& temporal,
                                             const std::filesystem::path& destino, std::optional<Permisos> modo,
                                             SistemaArchivos& so = sistema_real());

// Writes `bytes` into the file at `ruta` itself, for a file that the user opens in other
// programs: an existing file is opened and emptied, a missing one created; then it is
// written, forced to the disk and closed. On Windows it shares reading and writing, so that
// a program holding the file with both shared does not stop it, and one holding it
// otherwise makes it fail with the sharing violation. On Linux a link at that name (symbolic,
// or one of several hard names) and anything there that is no regular file are never written
// through: that name alone is replaced by a new file.
std::optional<FalloEscritura> escribir_en_su_lugar(const std::filesystem::path& ruta, std::string_view bytes,
                                                   SistemaArchivos& so = sistema_real());

// Where a chain of symbolic links at `ruta` ends: the file that writing "through" it must
// replace, so that a link the user made keeps pointing at the data. `ruta` itself when it
// is no link; ELOOP for a chain that goes round. On Windows the system resolves the whole
// chain (symbolic links and junctions) of an existing file.
std::variant<std::filesystem::path, ErrorSo> seguir_enlaces(const std::filesystem::path& ruta);

}  // namespace tarvelo
