#pragma once
// Saving the whole book after every change, with one copy of the old document per day.

#include <filesystem>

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

}  // namespace tarvelo
