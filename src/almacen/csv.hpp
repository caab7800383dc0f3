#pragma once
// Every movement of the book as one semicolon-separated file for a spreadsheet.

#include <filesystem>
#include <string>
#include <string_view>

#include "almacen/error.hpp"
#include "modelo/libro.hpp"

namespace tarvelo {

// One cell between double quotes, inner quotes doubled, with an apostrophe in front
// when a spreadsheet would otherwise read the text as a formula.
std::string campo_csv(std::string_view texto);

// The whole file: byte-order mark, header, then one CR LF line per movement, oldest first.
std::string armar_csv(const Libro& libro);

// "tarvelo-2025-03-14.csv".
std::string nombre_csv(Fecha hoy);

// Writes `armar_csv` into `carpeta` joined with `nombre_csv(hoy)`, replacing a file of the
// same day; the folder is not created. Gives the path as built (relative when the folder is).
// On failure the error is one message, ready for the status banner:
// "No se pudo exportar (No such file or directory (os error 2)). Si está abierto en Excel, cerralo".
ResultadoDatos<std::filesystem::path> escribir_csv(const std::filesystem::path& carpeta,
                                                   const Libro& libro, Fecha hoy);

}  // namespace tarvelo
