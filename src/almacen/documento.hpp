#pragma once
// The book as the data document "datos.json", layout version 2: the writer, which lays the
// text out byte for byte, and the reader of a parsed document.

#include <string>

#include "almacen/arbol_json.hpp"
#include "almacen/error.hpp"
#include "modelo/libro.hpp"

namespace tarvelo {

// Appends the whole document to `salida`: keys in their fixed order, a two-space indent,
// lines ending in "\n" and no line end after the final "}". Never fails.
void escribir_libro(const Libro& libro, std::string& salida);

// Reads the book from the document's top-level object (its "version" is 2). Keys the
// document lacks take the values of `libro_nuevo`. On failure the error holds one message,
// the reason to show, e.g. "missing field `pagos`".
ResultadoDatos<Libro> leer_libro(ValorJson objeto);

}  // namespace tarvelo
