/*
 * Turns the book's debts into what the "Deudas" page shows and records, without touching any
 * widget. The pending and paid lists are vectors of pointers into the book's own
 * `Registros<Deuda>`, and they are ordered in place. `vista_de_deuda` turns one debt into the
 * strings and colours of its card, using `pendiente`, `esta_saldada`, `proximo_vencimiento` and
 * `cuota_actual` from the model. `leer_deuda_escrita` checks the new-debt form and yields either a
 * `DatosDeuda` or the first rejection. The two `texto_…` functions word the status line after
 * something is saved.
 */
#include "ui/deudas/deudas_logica.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "dinero/entero.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"
#include "ui/piezas/colores.hpp"

namespace tarvelo {

namespace {

// Sorts by a key worked out once per debt, so the comparison never recomputes figures.
template <class Clave, class Comparar>
void ordenar_por(std::vector<const Deuda*>& deudas, Clave clave, Comparar antes) {
  using K = decltype(clave(*deudas.front()));
  // Each pair keeps its key next to its debt, so `clave` runs once per debt rather than twice per
  // comparison.
  std::vector<std::pair<K, const Deuda*>> con_clave;
  con_clave.reserve(deudas.size());
  for (const Deuda* d : deudas) con_clave.emplace_back(clave(*d), d);
  // The stable sort compares only the keys, through `antes`, so debts with equal keys keep the
  // order they came in.
  std::stable_sort(con_clave.begin(), con_clave.end(),
                   [&antes](const auto& a, const auto& b) { return antes(a.first, b.first); });
  // Writes the sorted pointers back into the caller's vector, which has the same length as
  // `con_clave`.
  for (std::size_t i = 0; i < deudas.size(); ++i) deudas[i] = con_clave[i].second;
}

// Vencida and Cerca get their own colours. Lejos, and any other value, falls through to the grey
// used for plain captions.
estilo::Rgb color_de_urgencia(Urgencia u) {
  switch (u) {
    case Urgencia::Vencida: return estilo::rojo;
    case Urgencia::Cerca: return estilo::ambar;
    case Urgencia::Lejos: break;
  }
  return color_gris;
}

}  // namespace

// The result holds pointers to the elements of `deudas` itself, not copies, in the order the book
// stores them.
std::vector<const Deuda*> deudas_saldadas(const Registros<Deuda>& deudas) {
  std::vector<const Deuda*> r;
  for (const Deuda& d : deudas) {
    if (esta_saldada(d)) r.push_back(&d);
  }
  return r;
}

// An empty list is left as it is.
void ordenar_pendientes(std::vector<const Deuda*>& deudas) {
  if (deudas.empty()) return;
  // The key for each debt is its next due date, if it has one, and its own `fecha`.
  struct Clave {
    std::optional<Fecha> vence;
    FechaHora fecha;
  };
  ordenar_por(
      deudas, [](const Deuda& d) { return Clave{proximo_vencimiento(d), d.fecha}; },
      [](const Clave& a, const Clave& b) {
        // When exactly one of the two has a due date, that one goes first whatever the dates are.
        // A debt due on 20/3 sorts before one with no date, even if the undated one is older.
        if (a.vence.has_value() != b.vence.has_value()) return a.vence.has_value();
        // When both have dates and they differ, the earlier one goes first. If neither has a date,
        // or the dates are equal, the order falls to `fecha`.
        if (a.vence && *a.vence != *b.vence) return *a.vence < *b.vence;
        // The older `fecha` goes first; keys that are fully equal keep their input order through
        // the stable sort.
        return a.fecha < b.fecha;
      });
}

// `fecha` is a plain field, so it is compared directly. `>` puts the newest first, and equal
// stamps keep their book order.
void ordenar_saldadas(std::vector<const Deuda*>& deudas) {
  std::stable_sort(deudas.begin(), deudas.end(), [](const Deuda* a, const Deuda* b) { return a->fecha > b->fecha; });
}

// Adds each debt's `pendiente` through `sumar`, starting from 0, so an empty book gives 0.
Monto total_debido(const Registros<Deuda>& deudas) {
  Monto total = 0;
  for (const Deuda& d : deudas) total = sumar(total, pendiente(d));
  return total;
}

// Only the due-date wording and its colour depend on `hoy`. A card debt takes its title from the
// account names; every other field comes from the debt.
VistaDeDeuda vista_de_deuda(const Libro& libro, const NombresDeCuentas& nombres, const Deuda& d, Fecha hoy) {
  VistaDeDeuda v;
  v.id = d.id;
  v.saldada = esta_saldada(d);
  // A card debt takes its title and dot colour from its card account. Any other debt shows the
  // creditor as typed, with no dot.
  if (d.tarjeta) {
    v.punto = color_de_cuenta(buscar_cuenta(libro, *d.tarjeta));
    v.titulo = nombres.nombre(*d.tarjeta);
  } else {
    v.titulo = d.acreedor;
  }
  const std::string desde = fmt::format("Desde {}", fecha_corta(d.fecha.fecha));
  // With a reason this reads "Cena · Desde …"; without one, just "Desde …". The card keeps the
  // part after the last " · " whole when it has to cut.
  v.subtitulo = d.motivo.empty() ? desde : fmt::format("{} · {}", d.motivo, desde);
  // Debts with 0 or 1 installments get no installments line. A paid one reads "12 cuotas pagadas"
  // and a pending one "Cuota 4 de 12", each followed by the value of one installment.
  if (d.cuotas >= 2) {
    const std::string cual = v.saldada ? fmt::format("{} cuotas pagadas", d.cuotas)
                                       : fmt::format("Cuota {} de {}", cuota_actual(d), d.cuotas);
    v.cuotas = fmt::format("{} · {} cada una", cual, formatear_monto(valor_cuota(d)));
  }
  // The status is one of three: paid; a next due date worded against `hoy` and coloured by its
  // urgency; or no date, in the default grey.
  if (v.saldada) {
    v.estado = "Pagada";
    v.color_estado = color_pagada;
  } else if (const std::optional<Fecha> proxima = proximo_vencimiento(d)) {
    auto [texto, urgencia] = texto_de_vencimiento(*proxima, hoy);
    // With installments the date gets the prefix "Próxima: ", since it is the next installment's
    // date and not the whole debt's.
    v.estado = d.cuotas < 2 ? std::move(texto) : fmt::format("Próxima: {}", texto);
    v.color_estado = color_de_urgencia(urgencia);
  } else {
    v.estado = "Sin fecha de pago";
  }
  const Monto falta = pendiente(d);
  // A paid debt shows its full amount, and a pending one shows what is left.
  v.monto = formatear_monto(v.saldada ? d.monto : falta);
  // `de_total` appears only once part of the debt is paid. For example, monto 12000 with 9000 left
  // shows 9000, with "de" 12000 under it.
  if (!v.saldada && falta < d.monto) v.de_total = fmt::format("de {}", formatear_monto(d.monto));
  // A debt tied to an expense through `gasto_id` gets no delete button on its card.
  v.se_puede_borrar = !d.gasto_id.has_value();
  v.pagos.reserve(d.pagos.size());
  // One line per payment, in stored order: the amount, the date and the name of the paying
  // account.
  for (const Pago& p : d.pagos) {
    v.pagos.push_back({p.id, fmt::format("Pagado {} · {} · {}", formatear_monto(p.monto), fecha_corta(p.fecha.fecha),
                                         nombres.nombre(p.de))});
  }
  return v;
}

// This runs on whatever is typed, so it tolerates junk: an amount that does not parse counts as 0.
std::string leyenda_de_cuotas(std::string_view monto_escrito, std::string_view cuotas_escrito) {
  const Resultado<Monto> leido = leer_monto(monto_escrito);
  const Monto monto = leido ? *leido : 0;
  // Looser than the count `anotar_deuda` reads: a sign either way, and anything else counts 0.
  const std::int64_t n = leer_entero_con_signo(cuotas_escrito).value_or(0);
  // With both values at least 1, monto 1500 and n 12 give a total of 18000 through `multiplicar`.
  // Otherwise the hint is shown.
  if (monto >= 1 && n >= 1) return fmt::format("Total de las cuotas: {}", formatear_monto(multiplicar(monto, n)));
  return "Si recién empieza, la que pagan ahora es la 1. Si ya pagaron 3, es la 4.";
}

// Appends to `items` rather than building a new list, so the caller's leading "No" item stays
// first. Card accounts are skipped, and each chip is coloured by the account's owner.
void items_entro_a(std::vector<ItemElegir<std::optional<Id>>>& items, const Libro& libro) {
  const NombresDeCuentas nombres(libro);
  for (const Cuenta& c : libro.cuentas) {
    if (c.tipo == TipoCuenta::Tarjeta) continue;
    items.push_back({c.id, nombres.nombre(c.id), color_de_persona(c.dueno)});
  }
}

// These strings become the chips' element ids; 7 gives "entra-Some(7)".
std::string id_de_entro_a(std::optional<Id> cuenta) {
  return cuenta ? fmt::format("entra-Some({})", *cuenta) : std::string("entra-None");
}

// Checks the inputs in form order and stops at the first failure, so only one message is returned.
Resultado<DatosDeuda> leer_deuda_escrita(const DeudaEscrita& e, Fecha hoy) {
  const Resultado<Monto> monto = leer_monto(e.monto);
  if (!monto) return Rechazo{monto.error()};
  const Resultado<std::optional<Fecha>> vence = leer_vencimiento(e.vence, hoy);
  if (!vence) return Rechazo{vence.error()};
  DatosDeuda d;
  d.acreedor = e.acreedor;
  d.motivo = e.motivo;
  d.vence = *vence;
  // In single-payment mode the amount is the whole debt, and the chosen receiving account is kept.
  if (!e.en_cuotas) {
    d.monto = *monto;
    d.entro_a = e.entro_a;
    return d;
  }
  // A count of zero is refused with its own message, separate from text that does not parse.
  const Resultado<std::uint32_t> n = leer_entero(e.cuotas, 0, mensaje_cuotas_no_entendidas);
  if (!n) return Rechazo{n.error()};
  if (*n == 0) return Rechazo{"Escribí cuántas cuotas son"};
  // A current installment of 0 is refused with a message that depends on `n`.
  const Resultado<std::uint32_t> k = leer_entero(e.cuota_actual, 1, "Escribí en qué cuota vas, en números");
  if (!k) return Rechazo{k.error()};
  if (*k == 0) return Rechazo{mensaje_cuota_actual_fuera_de_rango(*n)};
  d.cuotas = *n;
  // Being on installment k means k−1 are already paid, so "Cuota 4" stores 3 previous
  // installments.
  d.cuotas_previas = *k - 1;
  // In this mode the typed amount is one installment, so 1500 with 12 installments records a debt
  // of 18000.
  d.monto = multiplicar(*monto, static_cast<Monto>(*n));
  return d;  // the chooser is hidden in this mode: no account received the money
}

// Words what `pendiente` gives for the debt just stored, not the amount that was typed.
std::string texto_deuda_anotada(const Deuda& d, std::string_view acreedor) {
  return fmt::format("Deuda anotada: {} a {}", formatear_monto(pendiente(d)), acreedor);
}

// Expects the debt as it is after the payment. The checks go in order: paid off, then single
// payment, then the installment now reached.
std::string texto_pago_anotado(const Deuda& d, Monto pagado) {
  if (esta_saldada(d)) return fmt::format("Pago anotado: {}. ¡Deuda saldada!", formatear_monto(pagado));
  if (d.cuotas < 2) return fmt::format("Pago anotado: {}", formatear_monto(pagado));
  return fmt::format("Pago anotado: {}. Ahora van por la cuota {} de {}", formatear_monto(pagado), cuota_actual(d),
                     d.cuotas);
}

}  // namespace tarvelo
