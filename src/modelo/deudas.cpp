/*
 * Records debts and their payments, deletes debts, and derives installment figures from the stored
 * amounts. A debt's amount is split into `cuotas` installments of `valor_cuota` each, rounded up.
 * Installments paid before recording (`cuotas_previas`) count as money already paid, apart from
 * the payment list. Pending money, the current installment, what to pay now and the next due date
 * all build on `pagado` and `valor_cuota`. They do not rely on any stored running total.
 */
#include "modelo/deudas.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "texto/texto.hpp"
#include "fechas/fechas.hpp"
#include "modelo/borrar.hpp"
#include "modelo/cuentas.hpp"

namespace tarvelo {

namespace {

constexpr std::uint32_t tope_u32 = std::numeric_limits<std::uint32_t>::max();
constexpr Monto minimo_monto = std::numeric_limits<Monto>::min();

std::uint32_t sumar_saturando(std::uint32_t a, std::uint32_t b) {
  // Saturates at the 32-bit maximum instead of wrapping.
  return a > tope_u32 - b ? tope_u32 : a + b;
}

// The book is writable here, so casting away const from the shared const lookup is sound.
Deuda* buscar_deuda(Libro& libro, Id id) { return const_cast<Deuda*>(buscar_deuda(std::as_const(libro), id)); }

// Installments paid before the debt was recorded, in money, never above the amount.
Monto pagado_antes(const Deuda& d) {
  // Amount 1000 in 3 installments with 2 already paid gives min(1000, 2 × 334) = 668.
  return std::min(d.monto, multiplicar(static_cast<Monto>(d.cuotas_previas), valor_cuota(d)));
}

}  // namespace

const Deuda* buscar_deuda(const Libro& libro, Id id) {
  const auto it = std::find_if(libro.deudas.begin(), libro.deudas.end(), [id](const Deuda& d) { return d.id == id; });
  return it == libro.deudas.end() ? nullptr : &*it;
}

std::string mensaje_cuotas_fuera_de_rango() {
  return fmt::format("Las cuotas van de 1 a {}", cuotas_maximas);
}

std::string mensaje_cuota_actual_fuera_de_rango(std::uint32_t cuotas) {
  return fmt::format("La cuota en la que vas tiene que ser de 1 a {}", cuotas);
}

Resultado<Nada> registrar_deuda(Libro& libro, FechaHora fecha, std::string_view acreedor,
                                std::string_view motivo, Monto monto, std::optional<Fecha> vence,
                                std::optional<Id> entro_a, std::uint32_t cuotas,
                                std::uint32_t cuotas_previas) {
  std::string acreedor_limpio = recortar(acreedor);
  if (acreedor_limpio.empty()) return Rechazo{"Escribí a quién le debés"};
  if (monto < 1) return Rechazo{"Poné cuánto debés"};
  if (cuotas < 1 || cuotas > cuotas_maximas) return Rechazo{mensaje_cuotas_fuera_de_rango()};
  // At least one installment must remain: with 3 installments, 0 to 2 may be already paid.
  if (cuotas_previas >= cuotas) {
    return Rechazo{mensaje_cuota_actual_fuera_de_rango(cuotas)};
  }
  if (entro_a) {
    if (auto valida = validar_cuenta_con_plata(libro, *entro_a); !valida) return valida;
  }
  // Every check runs before `nuevo_id`, so a refused debt allocates no identifier.
  if (auto libres = validar_ids_libres(libro, 1); !libres) return libres;
  Deuda d;
  d.id = nuevo_id(libro);
  d.fecha = fecha;
  d.acreedor = std::move(acreedor_limpio);
  d.motivo = recortar(motivo);
  d.monto = monto;
  d.vence = vence;
  d.entro_a = entro_a;
  d.cuotas = cuotas;
  d.cuotas_previas = cuotas_previas;
  libro.deudas.push_back(std::move(d));
  return Nada{};
}

Resultado<Nada> registrar_pago(Libro& libro, Id deuda, FechaHora fecha, Monto monto, Id de) {
  if (auto valida = validar_cuenta_con_plata(libro, de); !valida) return valida;
  Deuda* d = buscar_deuda(libro, deuda);
  if (!d) return Rechazo{"Esa deuda ya no existe"};
  if (monto < 1) return Rechazo{"Poné cuánto pagaste"};
  const Monto queda = pendiente(*d);
  // A payment may not exceed what is pending, so payments never push `pendiente` below 0.
  if (monto > queda) return Rechazo{fmt::format("Solo quedan {}", formatear_monto(queda))};
  if (auto libres = validar_ids_libres(libro, 1); !libres) return libres;
  const Id id = nuevo_id(libro);
  d->pagos.push_back(Pago{id, fecha, monto, de});
  return Nada{};
}

Resultado<Nada> borrar_deuda(Libro& libro, Id deuda) {
  const Deuda* d = buscar_deuda(libro, deuda);
  if (!d) return Nada{};
  // A debt made by a purchase is removed only together with its purchase, through
  // `borrar_del_libro`.
  if (d->gasto_id) return Rechazo{"Esta deuda viene de una compra: corregí o borrá la compra"};
  if (!d->pagos.empty()) return Rechazo{"Borrá primero los pagos de esta deuda"};
  quitar_deuda(libro.deudas, deuda);
  return Nada{};
}

Monto pagado(const Deuda& d) {
  Monto total = 0;
  for (const Pago& p : d.pagos) total = sumar(total, p.monto);
  return total;
}

Monto valor_cuota(const Deuda& d) {
  // Division rounding up: 1000 in 3 installments is (1000 + 2) / 3 = 334. A stored count of 0 is
  // treated as 1.
  const Monto n = d.cuotas == 0 ? 1 : static_cast<Monto>(d.cuotas);
  // n is positive, so this division cannot overflow.
  return sumar(d.monto, n - 1) / n;
}

// Amount 1000 in 3 installments, 1 paid before and 200 in payments: 1000 − 200 − 334 = 466.
Monto pendiente(const Deuda& d) { return restar(restar(d.monto, pagado(d)), pagado_antes(d)); }

bool esta_saldada(const Deuda& d) { return pendiente(d) == 0; }

std::vector<const Deuda*> deudas_pendientes(const Registros<Deuda>& deudas) {
  std::vector<const Deuda*> r;
  for (const Deuda& d : deudas) {
    if (pendiente(d) > 0) r.push_back(&d);
  }
  return r;
}

std::uint32_t cuotas_cubiertas(const Deuda& d) {
  const Monto cuota = valor_cuota(d);
  if (cuota == 0) return 0;
  const Monto paid = pagado(d);
  // The one quotient that does not fit in 64 bits is far above the 32-bit ceiling.
  if (cuota == -1 && paid == minimo_monto) return tope_u32;
  // Counts installments covered by recorded payments only: 400 paid against 334 each covers 1.
  const Monto cubiertas = paid / cuota;
  // A negative quotient is reported as the 32-bit maximum, like one that does not fit.
  if (cubiertas < 0 || cubiertas > static_cast<Monto>(tope_u32)) return tope_u32;
  return static_cast<std::uint32_t>(cubiertas);
}

std::uint32_t cuota_actual(const Deuda& d) {
  // Installments paid before plus those covered by payments, plus 1, never beyond the total: 1 + 1
  // + 1 with 3 installments gives 3.
  return std::min(d.cuotas, sumar_saturando(sumar_saturando(d.cuotas_previas, cuotas_cubiertas(d)), 1));
}

Monto a_pagar_ahora(const Deuda& d) {
  const Monto queda = pendiente(d);
  const Monto cuota = valor_cuota(d);
  if (d.cuotas < 2 || cuota == 0) return queda;
  // Anything mod -1 is 0; computing it would overflow for the smallest amount.
  const Monto resto = cuota == -1 ? 0 : pagado(d) % cuota;
  // What the current installment still lacks, never more than what is pending. With 1000 in 3, 1
  // paid before and 400 paid, 334 − 66 = 268, but only 266 is pending.
  return std::min(queda, restar(cuota, resto));
}

std::optional<Fecha> proximo_vencimiento(const Deuda& d) {
  if (!d.vence) return std::nullopt;
  const std::uint32_t cubiertas = cuotas_cubiertas(d);
  if (d.cuotas < 2 || valor_cuota(d) == 0 || cubiertas == 0) return d.vence;
  // Each covered installment moves the first due date one month on, so 10 January with 2 covered
  // gives 10 March. Installments paid before recording do not move it, and a move out of the
  // calendar's range gives none.
  return sumar_meses(*d.vence, cubiertas);
}

std::optional<Urgencia> urgencia_de_deuda(const Deuda& d, Fecha hoy) {
  const std::optional<Fecha> vence = proximo_vencimiento(d);
  if (!vence) return std::nullopt;
  // Same thresholds as the caption, so a debt's urgency and its caption always agree. A debt
  // without a due date has none.
  return texto_de_vencimiento(*vence, hoy).second;
}

}  // namespace tarvelo
