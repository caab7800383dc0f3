#pragma once
// A named book with a few expenses, and the document that saving it writes, for the tests
// of the store.

#include <string>

#include "almacen/documento.hpp"
#include "comun/libro_de_prueba.hpp"
#include "modelo/libro.hpp"

namespace tarvelo {

inline Libro libro_de(const std::string& nombre, int gastos) {
  Libro l = libro_nuevo();
  l.nombre_ella = nombre;
  for (int i = 0; i < gastos; ++i) con_gasto(l, {Parte{1, 100 + i}});
  return l;
}

inline std::string texto_de(const Libro& l) {
  std::string t;
  escribir_libro(l, t);
  return t;
}

}  // namespace tarvelo
