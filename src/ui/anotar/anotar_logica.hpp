#pragma once
// What the "Anotar" screen computes without touching a widget: purchase lists, the pills
// of a purchase row, the installments reader and the text of a saved purchase.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/cuentas.hpp"
#include "modelo/gastos.hpp"
#include "modelo/libro.hpp"
#include "base/resultado.hpp"
#include "ui/piezas/colores.hpp"

namespace tarvelo {

inline constexpr estilo::Rgb color_prestada = estilo::ambar;

// Newest first; purchases at the same moment keep their book order.
void ordenar_gastos(std::vector<const Gasto*>& gastos);

// The purchases dated on `dia`, in book order.
std::vector<const Gasto*> gastos_del_dia(const Registros<Gasto>& gastos, Fecha dia);

// " · 3 cuotas" when the purchase's debt has two or more installments, else empty.
std::string sufijo_de_cuotas(const Deuda* ligada);

struct PildoraDeParte {
  estilo::Rgb color = 0;
  std::string texto;
  friend bool operator==(const PildoraDeParte&, const PildoraDeParte&) = default;
};

// One pill per stored part; the suffix goes only on a card's pill. `nombres`, when given,
// names the accounts (built once for a whole list).
std::vector<PildoraDeParte> partes_de_la_fila(const std::vector<Parte>& partes, const Libro& libro,
                                              std::string_view sufijo, const NombresDeCuentas* nombres = nullptr);

// What the row of a purchase shows.
struct VistaDeGasto {
  Id id = 0;
  std::string detalle;
  std::string leyenda;  // "mar 16/12 14:30 · Coto"
  std::vector<PildoraDeParte> pildoras;
  std::string total;
  friend bool operator==(const VistaDeGasto&, const VistaDeGasto&) = default;
};

// `ligada` is the purchase's linked debt, or null.
VistaDeGasto vista_de_gasto(const Libro& libro, const Gasto& g, const Deuda* ligada,
                            const NombresDeCuentas* nombres = nullptr);

// The pill of the borrowed share: "Prestada (Juan) $500 · 3 cuotas".
std::string texto_de_prestada(const Deuda* ligada, Monto prestado, std::string_view sufijo);

// "14:30" for a second of the day.
std::string hora_corta(std::uint32_t segundo);

// The account that "otra parte" starts a row on: the first one that is not a card and
// that no row names yet; none means borrowed money.
std::optional<Id> cuenta_para_otra_parte(const Libro& libro, std::span<const Id> cuentas_en_uso);


// The entry form as typed, every text already trimmed.
struct RenglonEscrito {
  std::optional<Id> cuenta;  // none: borrowed money
  std::string monto;
};
struct GastoEscrito {
  std::vector<RenglonEscrito> renglones;
  std::string detalle, lugar, cuotas, quien_presto, vence, fecha, hora;
};

// Parses the form into what `guardar_gasto` takes, refusing with the first input that does
// not parse. Empty date and time take those of the purchase being edited, else `ahora`.
Resultado<DatosGasto> leer_gasto_escrito(const GastoEscrito& escrito, const Libro& libro,
                                         std::optional<Id> editando, FechaHora ahora);

// The information shown after a purchase was recorded in `libro`: its total, the
// installments of its debt and a warning for each part of `datos` left on an account in red.
std::string texto_gasto_anotado(const Libro& libro, const GastoGuardado& gasto, bool editando,
                                const DatosGasto& datos);

}  // namespace tarvelo
