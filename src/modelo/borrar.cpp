/*
 * Removes one record of whatever kind a `Registro` names, dispatching on its kind. Debts and
 * accounts go through their own deletion rules, which may refuse. The other kinds are removed by
 * identifier, with std::erase_if keeping the remaining records in order.
 */
#include "modelo/borrar.hpp"

#include <algorithm>

#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"

namespace tarvelo {

namespace {

template <class Lista>
void quitar_por_id(Lista& registros, Id id) {
  std::erase_if(registros, [&](const auto& r) { return r.id == id; });
}

}  // namespace

void quitar_gasto(Registros<Gasto>& gastos, Id gasto) { quitar_por_id(gastos, gasto); }

void quitar_deudas_de_gasto(Registros<Deuda>& deudas, Id gasto) {
  std::erase_if(deudas, [&](const Deuda& d) { return d.gasto_id == gasto; });
}

void quitar_deuda(Registros<Deuda>& deudas, Id deuda) { quitar_por_id(deudas, deuda); }

Resultado<Nada> borrar_del_libro(Libro& libro, const Registro& registro) {
  const Id id = registro.id;
  switch (registro.tipo) {
    case Registro::Tipo::Gasto: {
      // The check runs before anything is removed, so a refused purchase leaves the book
      // untouched. Otherwise its debts go first, then the purchase.
      const bool con_pagos = std::any_of(libro.deudas.begin(), libro.deudas.end(),
                                         [&](const Deuda& d) { return d.gasto_id == id && !d.pagos.empty(); });
      if (con_pagos) return Rechazo{"Esa compra tiene pagos de deuda. Borrá primero los pagos en Deudas"};
      quitar_deudas_de_gasto(libro.deudas, id);
      quitar_gasto(libro.gastos, id);
      return Nada{};
    }
    case Registro::Tipo::Ingreso:
      quitar_por_id(libro.ingresos, id);
      return Nada{};
    case Registro::Tipo::Ajuste:
      quitar_por_id(libro.ajustes, id);
      return Nada{};
    case Registro::Tipo::Pago:
      // Payments live inside their debts, so every debt's list is searched.
      for (Deuda& d : libro.deudas) quitar_por_id(d.pagos, id);
      return Nada{};
    case Registro::Tipo::Deuda:
      return borrar_deuda(libro, id);
    case Registro::Tipo::Pase:
      quitar_por_id(libro.pases, id);
      return Nada{};
    case Registro::Tipo::Cuenta:
      return borrar_cuenta(libro, id);
  }
  // Reached only for a kind outside the enumerators listed above.
  return Nada{};
}

}  // namespace tarvelo
