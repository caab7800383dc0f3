#pragma once
// Saving the whole book after every change, with one copy of the old document per day.

#include <filesystem>

#include "almacen/almacen.hpp"
#include "almacen/error.hpp"
#include "base/resultado.hpp"
#include "base/tipos.hpp"
#include "modelo/libro.hpp"
#include "plataforma/sistema_archivos.hpp"

namespace tarvelo {

// Before the first save of `hoy` copies the existing "datos.json" to
// "respaldos/datos-YYYY-MM-DD.json"; then writes the book to "datos.json.tmp", forces it
// to the disk and moves it over "datos.json". On failure "datos.json" is unchanged.
// The document and the copy keep the old document's permission bits (a first document is
// its owner's alone, 0600); a "datos.json" that is a symbolic link is saved through, to
// the file it names.
ResultadoDatos<Nada> guardar_libro(const std::filesystem::path& carpeta, const Libro& libro, Fecha hoy,
                                   SistemaArchivos& so = sistema_real());

// The same into the open store's folder, once the store has made sure that it still holds
// its lock (`renovar_reserva`); when another copy of the program holds it, nothing is written.
ResultadoDatos<Nada> guardar_libro(Almacen& almacen, const Libro& libro, Fecha hoy,
                                   SistemaArchivos& so = sistema_real());

}  // namespace tarvelo
