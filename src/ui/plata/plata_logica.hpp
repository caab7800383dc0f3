#pragma once
// What the "Plata" screen computes without touching a widget: the account each chooser
// stands on, the people's columns, the cash count's comparison line and the movement list.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/cuentas.hpp"
#include "modelo/libro.hpp"
#include "ui/piezas/colores.hpp"

namespace tarvelo {

// The movement list shows this many rows at most.
inline constexpr std::size_t movimientos_a_mostrar = 60;

// The chosen account when it exists and is no card (even when it is `otra`), else the first
// such account other than `otra`, else `otra` itself.
Id cuenta_elegida_distinta(const Libro& libro, std::optional<Id> elegida, Id otra);


// What the page shows of every account, asked once per refresh.
struct CifraDeCuenta {
  Monto saldo = 0;
  bool recibio = false;  // money ever came in
  Monto deben = 0;       // a card: what is still owed on it
};
// Every account's figures, by the account's place in the book; like the index, they hold
// only while the book's accounts stay as they were.
struct CifrasDeCuentas {
  IndiceDeCuentas indice;
  std::vector<CifraDeCuenta> por_posicion;
  // The figures of the account with that identifier, or null when the book has none.
  const CifraDeCuenta* de(Id cuenta) const {
    const std::uint32_t i = indice.posicion(cuenta);
    return i == IndiceDeCuentas::ninguna ? nullptr : &por_posicion[i];
  }
};
CifrasDeCuentas cifras_de_cuentas(const Libro& libro);

// The person's accounts, in book order.
std::vector<const Cuenta*> cuentas_de_persona(const Registros<Cuenta>& cuentas, Persona persona);

// One account row of a person's column.
struct VistaDeCuenta {
  Id id = 0;
  std::string nombre;  // as stored
  bool tarjeta = false;
  std::string figura;  // "Deben $1", "Sin deuda", the balance or "sin cargar"
  estilo::Rgb color = 0;
  friend bool operator==(const VistaDeCuenta&, const VistaDeCuenta&) = default;
};

struct VistaDePersona {
  std::string nombre;
  std::string total;  // "—" while nothing is recorded
  bool total_en_rojo = false;
  std::vector<VistaDeCuenta> cuentas;  // cards last, book order within each group
  friend bool operator==(const VistaDePersona&, const VistaDePersona&) = default;
};
VistaDePersona vista_de_persona(const Libro& libro, Persona persona, const CifrasDeCuentas& cifras);

// The line under the cash count for the text typed (trimmed), against the account's balance.
std::string linea_de_conteo(std::string_view escrito, Monto saldo, bool recibio);

// One row of the movement list.
struct FilaMovimiento {
  Registro registro;
  std::string concepto;
  std::string detalle;
  Monto monto = 0;
  FechaHora fecha;
  estilo::Rgb color_punto = 0;
  estilo::Rgb color_monto = 0;
  friend bool operator==(const FilaMovimiento&, const FilaMovimiento&) = default;
};

FilaMovimiento fila_de_ingreso(const NombresDeCuentas& nombres, const Ingreso& i);
FilaMovimiento fila_de_ajuste(const NombresDeCuentas& nombres, const Ajuste& a);
FilaMovimiento fila_de_pase(const NombresDeCuentas& nombres, const Pase& p);

// The `limite` most recent incomes, adjustments and transfers, newest first; those of one
// moment keep incomes, then adjustments, then transfers, each in book order. Only the rows
// shown are built, however long the book.
std::vector<FilaMovimiento> juntar_movimientos(const Libro& libro, const NombresDeCuentas& nombres,
                                               std::size_t limite);

}  // namespace tarvelo
