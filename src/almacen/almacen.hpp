#pragma once
// Where the data lives, and opening it once at start under the exclusive lock.

#include <filesystem>
#include <optional>

#include "almacen/error.hpp"
#include "modelo/libro.hpp"
#include "plataforma/candado.hpp"
#include "plataforma/sistema_archivos.hpp"

namespace tarvelo {

// The open store. Holding one means holding the lock on "en-uso.lock"; releasing it
// closes the lock file, which gives the lock up. Move-only.
struct Almacen {
  std::filesystem::path carpeta_datos;
  Candado en_uso;
  // When "datos.json" is a link to a book kept in another folder, the lock on that folder's
  // "en-uso.lock" as well: a book is held by one running program however it is reached.
  Candado en_uso_del_libro;
  std::filesystem::path carpeta_del_libro;  // the folder of that lock
};

struct LibroAbierto {
  Almacen almacen;
  Libro libro;
};

// $TARVELO_DATOS exactly as given when set (empty means the current directory); else
// "tarvelo" in the user's application-data folder, or in "." when that is unknown.
std::filesystem::path carpeta_de_datos();

// The folder joined with "datos.json".
std::filesystem::path ruta_de_datos(const std::filesystem::path& carpeta);

// Creates the folder, takes the lock (and the one beside the book that a linked
// "datos.json" names), reads "datos.json" (a missing one gives `libro_nuevo`) and refuses
// documents of the sibling edition or of a newer version, anything at that name that is
// not a regular file, a document longer than the parser takes (without reading past that
// length) and one too large for the memory at hand. A failure changes no file and leaves
// no lock held.
ResultadoDatos<LibroAbierto> abrir_libro(std::filesystem::path carpeta, SistemaArchivos& so = sistema_real());

// Makes sure, before a save, that the store still holds the lock that keeps other copies of
// the program off the book: when "en-uso.lock" was deleted or replaced meanwhile, the lock is
// taken again on what that name holds now. Refused when another copy holds it (it opened the
// book after the file lost its name), so that neither drops the other's records.
std::optional<ErrorDatos> renovar_reserva(Almacen& almacen);

}  // namespace tarvelo
