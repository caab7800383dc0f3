#pragma once
// Builders for test books. Each appends one record straight to the book, with the next
// identifier and a fixed date, so a test can set up any state, also one no rule would make.

#include <string>
#include <utility>
#include <vector>

#include "comun/fechas_de_prueba.hpp"
#include "modelo/libro.hpp"

namespace tarvelo {

inline Id con_cuenta(Libro& l, std::string nombre, TipoCuenta tipo, Persona dueno) {
  const Id id = nuevo_id(l);
  l.cuentas.push_back(Cuenta{id, std::move(nombre), tipo, dueno});
  return id;
}

inline Id con_ingreso(Libro& l, Id cuenta, Monto monto, TipoIngreso tipo = TipoIngreso::Sueldo) {
  const Id id = nuevo_id(l);
  l.ingresos.push_back(Ingreso{id, FECHA_PRUEBA, cuenta, tipo, monto, ""});
  return id;
}

inline Id con_gasto(Libro& l, std::vector<Parte> salio, Monto prestado = 0) {
  const Id id = nuevo_id(l);
  l.gastos.push_back(Gasto{id, FECHA_PRUEBA, "Compra", "", std::move(salio), prestado});
  return id;
}

// A debt entered by hand, with nothing paid; a test sets any other field on `l.deudas.back()`.
inline Id con_deuda(Libro& l, Monto monto, std::string acreedor = "Juan") {
  Deuda d;
  d.id = nuevo_id(l);
  d.fecha = FECHA_PRUEBA;
  d.acreedor = std::move(acreedor);
  d.monto = monto;
  l.deudas.push_back(std::move(d));
  return l.deudas.back().id;
}

// Borrowed money that went into `cuenta`.
inline Id con_prestamo(Libro& l, Id cuenta, Monto monto) {
  const Id id = con_deuda(l, monto);
  l.deudas.back().entro_a = cuenta;
  return id;
}

// A purchase charged whole to a card, with the debt it creates; gives {purchase, debt}.
inline std::pair<Id, Id> con_compra_con_tarjeta(Libro& l, Id tarjeta, Monto monto, std::string nombre_tarjeta) {
  const Id gasto = con_gasto(l, {Parte{tarjeta, monto}});
  const Id deuda = con_deuda(l, monto, std::move(nombre_tarjeta));
  l.deudas.back().gasto_id = gasto;
  l.deudas.back().tarjeta = tarjeta;
  return {gasto, deuda};
}

inline Id con_pago(Libro& l, Id deuda, Monto monto, Id de) {
  const Id id = nuevo_id(l);
  for (Deuda& d : l.deudas)
    if (d.id == deuda) d.pagos.push_back(Pago{id, FECHA_PRUEBA, monto, de});
  return id;
}

inline Id con_ajuste(Libro& l, Id cuenta, Monto monto) {
  const Id id = nuevo_id(l);
  l.ajustes.push_back(Ajuste{id, FECHA_PRUEBA, cuenta, monto});
  return id;
}

inline Id con_pase(Libro& l, Id de, Id a, Monto monto) {
  const Id id = nuevo_id(l);
  l.pases.push_back(Pase{id, FECHA_PRUEBA, de, a, monto});
  return id;
}

}  // namespace tarvelo
