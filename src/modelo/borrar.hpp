#pragma once
// Deleting the record a delete button names.

#include <vector>

#include "modelo/libro.hpp"
#include "base/resultado.hpp"
#include "base/tipos.hpp"

namespace tarvelo {

// A record that no longer exists is no refusal: the book stays as it is.
Resultado<Nada> borrar_del_libro(Libro& libro, const Registro& registro);

// Each removal keeps the remaining records in their order.
void quitar_gasto(Registros<Gasto>& gastos, Id gasto);
void quitar_deudas_de_gasto(Registros<Deuda>& deudas, Id gasto);
void quitar_deuda(Registros<Deuda>& deudas, Id deuda);

}  // namespace tarvelo
