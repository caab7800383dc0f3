#pragma once
// What "Deudas" computes without a widget: the two lists and their orderings, the total
// owed, what each card reads, the installments caption and the parsing and texts of the two
// saving actions.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fechas/fechas.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"
#include "modelo/libro.hpp"
#include "base/resultado.hpp"
#include "ui/piezas/colores.hpp"
#include "ui/piezas/item_elegir.hpp"

namespace tarvelo {

inline constexpr estilo::Rgb color_pagada = estilo::verde;
inline constexpr estilo::Rgb color_gris = estilo::gris_leyenda;
inline constexpr std::size_t saldadas_a_mostrar = 30;

// The debts paid off exactly, in book order.
std::vector<const Deuda*> deudas_saldadas(const Registros<Deuda>& deudas);

// Those with a next due date first, the earlier first; then by `fecha`, older first; stable.
void ordenar_pendientes(std::vector<const Deuda*>& deudas);
// By `fecha`, newest first; stable.
void ordenar_saldadas(std::vector<const Deuda*>& deudas);

// "Debés en total": every debt's `pendiente`, overpaid ones lowering it; the sum wraps.
Monto total_debido(const Registros<Deuda>& deudas);

struct VistaDePago {
  Id id = 0;
  std::string texto;  // "Pagado $1.000 · mar 16/12 · Efectivo"
  friend bool operator==(const VistaDePago&, const VistaDePago&) = default;
};

// What one debt's card reads; two cards that read the same need no new widgets.
struct VistaDeDeuda {
  Id id = 0;
  bool saldada = false;
  std::optional<estilo::Rgb> punto;  // only for a card debt
  std::string titulo;
  std::string subtitulo;
  std::string cuotas;  // empty: no installments line
  std::string estado;
  estilo::Rgb color_estado = color_gris;
  std::string monto;
  std::string de_total;  // "de $12.000", empty when not shown
  bool se_puede_borrar = false;
  std::vector<VistaDePago> pagos;
  friend bool operator==(const VistaDeDeuda&, const VistaDeDeuda&) = default;
};

VistaDeDeuda vista_de_deuda(const Libro& libro, const NombresDeCuentas& nombres, const Deuda& d, Fecha hoy);

// The caption under the installments inputs: the total of the installments once both parse
// as at least 1, else the hint about which installment is paid now.
std::string leyenda_de_cuotas(std::string_view monto_escrito, std::string_view cuotas_escrito);

// The "¿Les dieron la plata?" chooser: after the "No" item already in `items`, every account
// that is not a card, in book order.
void items_entro_a(std::vector<ItemElegir<std::optional<Id>>>& items, const Libro& libro);
// "entra-None", "entra-Some(7)".
std::string id_de_entro_a(std::optional<Id> cuenta);

// The new-debt form as typed, every text already trimmed.
struct DeudaEscrita {
  std::string acreedor, motivo, monto, vence, cuotas, cuota_actual;
  bool en_cuotas = false;
  std::optional<Id> entro_a;
};

// What `registrar_deuda` takes, after the form's own checks.
struct DatosDeuda {
  std::string acreedor, motivo;
  Monto monto = 0;
  std::optional<Fecha> vence;
  std::optional<Id> entro_a;
  std::uint32_t cuotas = 1;
  std::uint32_t cuotas_previas = 0;
};

// Amount, due date, then (in installments) the count and the current installment; the
// first input that does not parse gives its message.
Resultado<DatosDeuda> leer_deuda_escrita(const DeudaEscrita& escrita, Fecha hoy);

// "Deuda anotada: $9.000 a Carlos", with what is left to pay of the debt just recorded.
std::string texto_deuda_anotada(const Deuda& d, std::string_view acreedor);
// "Pago anotado: {}" and its two longer forms, from the debt after the payment.
std::string texto_pago_anotado(const Deuda& d, Monto pagado);


}  // namespace tarvelo
