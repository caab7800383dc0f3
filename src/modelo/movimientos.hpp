#pragma once
// Money moved into and between accounts without a purchase: incomes, transfers, cash counts.

#include <string>
#include <string_view>

#include "modelo/libro.hpp"
#include "base/resultado.hpp"
#include "base/tipos.hpp"

namespace tarvelo {

Resultado<Nada> registrar_ingreso(Libro& libro, FechaHora fecha, Id cuenta, TipoIngreso tipo, Monto monto,
                                  std::string_view nota);
Resultado<Nada> registrar_pase(Libro& libro, FechaHora fecha, Id de, Id a, Monto monto);
// Records the difference between the counted money and the balance; the result is the text to show.
Resultado<std::string> contar_plata(Libro& libro, FechaHora fecha, Id cuenta, Monto contado);

}  // namespace tarvelo
