/*
 * Checks and records a purchase, new or edited, and keeps the debt linked to it through `gasto_id`
 * in step. `guardar_gasto` first runs `revisar_gasto`, which only reads the book: it merges the
 * form's parts per account, applies every rule and works out a `GastoRevisado`. Only then does
 * `escribir_gasto` change the book. It takes identifiers, creates, rewrites or erases the linked
 * debt, and stores the purchase. A card part, or else the borrowed money, becomes the debt's
 * amount, and the card's name or the lender becomes its creditor.
 */
#include "modelo/gastos.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "texto/texto.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"

namespace tarvelo {

namespace {

inline constexpr char mensaje_negativo[] = "Los montos no pueden ser negativos";

// The parts, in order, whose account exists and is a credit card.
std::vector<Parte> de_tarjeta(const std::vector<Parte>& partes, const IndiceDeCuentas& cuentas) {
  std::vector<Parte> tarjetas;
  for (const Parte& p : partes) {
    const Cuenta* c = cuentas.cuenta(p.cuenta);
    // Parts whose account is missing are skipped here; `revisar_gasto` refuses those before
    // calling this.
    if (c && c->tipo == TipoCuenta::Tarjeta) tarjetas.push_back(p);
  }
  return tarjetas;
}

// One entry per account, where the account first appeared, amounts added up;
// none for a negative amount. Entries that add up to 0 are dropped.
std::optional<std::vector<Parte>> juntar_partes(const std::vector<Parte>& partes) {
  std::vector<Parte> juntas;
  std::unordered_map<Id, std::size_t> lugar_de;
  for (const Parte& p : partes) {
    // One negative part refuses the whole list, even when a later part of that account would bring
    // the sum above 0.
    if (p.monto < 0) return std::nullopt;
    // The index stored is the entry's place in `juntas`, so the merged list keeps the order in
    // which accounts first appeared.
    auto [it, nueva] = lugar_de.try_emplace(p.cuenta, juntas.size());
    if (nueva) {
      juntas.push_back(p);
    } else {
      juntas[it->second].monto = sumar(juntas[it->second].monto, p.monto);
    }
  }
  // Example: {A:100, B:0, A:50} becomes {A:150}. A zero row therefore never counts as a card or as
  // an account that must exist.
  std::erase_if(juntas, [](const Parte& p) { return p.monto == 0; });
  return juntas;
}

}  // namespace

const Gasto* buscar_gasto(const Libro& libro, Id gasto) {
  const auto g = std::find_if(libro.gastos.begin(), libro.gastos.end(), [gasto](const Gasto& x) { return x.id == gasto; });
  return g == libro.gastos.end() ? nullptr : &*g;
}

Monto total_de_gasto(const Gasto& g) {
  Monto total = g.prestado;
  for (const Parte& p : g.salio) total = sumar(total, p.monto);
  return total;
}

// A debt without `gasto_id` never matches, because an empty optional compares unequal to any Id.
std::optional<std::size_t> posicion_deuda_ligada(const Libro& libro, Id gasto) {
  for (std::size_t i = 0; i < libro.deudas.size(); ++i) {
    if (libro.deudas[i].gasto_id == gasto) return i;
  }
  return std::nullopt;
}

const Deuda* deuda_ligada(const Libro& libro, Id gasto) {
  const auto pos = posicion_deuda_ligada(libro, gasto);
  return pos ? &libro.deudas[*pos] : nullptr;
}

Monto pagado_de_deuda_ligada(const Libro& libro, std::optional<std::size_t> posicion) {
  return posicion ? pagado(libro.deudas[*posicion]) : 0;
}

namespace {

// A purchase that passed every check, with all that writing it needs, worked out without
// changing the book.
struct GastoRevisado {
  std::optional<std::size_t> editado;  // the place of the purchase being rewritten
  Gasto gasto;                         // its identifier is taken when it is written
  Monto total = 0;
  Monto monto_deuda = 0;
  std::string acreedor;
  std::optional<Id> tarjeta;
  std::optional<std::size_t> ligada;  // the place of the edited purchase's debt
  std::optional<Fecha> vence;
  std::uint32_t cuotas = 1;
};

// Every check, in the order of their messages' priority; the book is only read.
Resultado<GastoRevisado> revisar_gasto(const Libro& libro, std::optional<Id> editando, DatosGasto datos) {
  GastoRevisado r;
  r.gasto.detalle = recortar(datos.detalle);
  // A detail made only of spaces trims to empty and is refused.
  if (r.gasto.detalle.empty()) return Rechazo{"Escribí qué compraste"};

  std::optional<std::vector<Parte>> juntas = juntar_partes(datos.partes);
  if (!juntas) return Rechazo{mensaje_negativo};
  if (datos.prestado < 0) return Rechazo{mensaje_negativo};

  r.total = datos.prestado;
  for (const Parte& p : *juntas) r.total = sumar(r.total, p.monto);
  // This is reached when every part is 0 or merged away and nothing was borrowed.
  if (r.total == 0) return Rechazo{"Poné cuánto se gastó"};

  const IndiceDeCuentas cuentas(libro.cuentas);
  for (const Parte& p : *juntas) {
    if (!cuentas.cuenta(p.cuenta)) return Rechazo{mensaje_cuenta_no_existe};
  }

  const std::vector<Parte> tarjetas = de_tarjeta(*juntas, cuentas);
  // Parts of one card were already merged, so this refuses only two different cards.
  if (tarjetas.size() >= 2) return Rechazo{"Una compra puede ir a una sola tarjeta"};
  std::string quien_presto = recortar(datos.quien_presto);
  if (!tarjetas.empty() && datos.prestado != 0) {
    return Rechazo{"Una compra no puede ser con tarjeta y con plata prestada a la vez"};
  }
  if (tarjetas.empty() && datos.prestado != 0 && quien_presto.empty()) {
    return Rechazo{"Escribí quién te prestó la plata"};
  }
  // Example: cash 300 plus card 700 gives a debt of 700; cash alone gives 0, and no debt is made.
  r.monto_deuda = tarjetas.empty() ? datos.prestado : tarjetas.front().monto;

  // The range is checked even when the purchase creates no debt.
  if (datos.cuotas < 1 || datos.cuotas > cuotas_maximas) return Rechazo{mensaje_cuotas_fuera_de_rango()};

  if (editando) {
    const auto it = std::find_if(libro.gastos.begin(), libro.gastos.end(),
                                 [&](const Gasto& g) { return g.id == *editando; });
    if (it == libro.gastos.end()) return Rechazo{"Ese gasto ya no existe"};
    // The position is valid only while the book is unchanged, which holds until `escribir_gasto`
    // uses it.
    r.editado = static_cast<std::size_t>(it - libro.gastos.begin());
  }

  const Cuenta* tarjeta = tarjetas.empty() ? nullptr : cuentas.cuenta(tarjetas.front().cuenta);
  // Without a card, the lender's name is used, moved out since it is not needed after this.
  r.acreedor = tarjeta ? tarjeta->nombre : std::move(quien_presto);
  if (tarjeta) r.tarjeta = tarjeta->id;

  r.ligada = editando ? posicion_deuda_ligada(libro, *editando) : std::nullopt;
  const Monto ya_pagado = pagado_de_deuda_ligada(libro, r.ligada);
  // Example: 400 already paid and a new debt of 300 is refused. A debt with payments is also never
  // removed, since a purchase with no debt gives `monto_deuda` 0.
  if (ya_pagado > r.monto_deuda) {
    return Rechazo{fmt::format("De esa deuda ya pagaste {}. No puede quedar en menos", formatear_monto(ya_pagado))};
  }
  // A new purchase takes one identifier, and a debt that it creates one more.
  const std::uint64_t ids_nuevos = (editando ? 0 : 1) + (r.monto_deuda >= 1 && !r.ligada ? 1 : 0);
  if (auto libres = validar_ids_libres(libro, ids_nuevos); !libres) return Rechazo{libres.error()};

  // A new purchase keeps 0 until `escribir_gasto` takes its identifier.
  r.gasto.id = editando.value_or(0);
  r.gasto.fecha = datos.fecha;
  r.gasto.lugar = recortar(datos.lugar);
  r.gasto.salio = std::move(*juntas);
  r.gasto.prestado = datos.prestado;
  r.vence = datos.vence;
  r.cuotas = datos.cuotas;
  return r;
}

// Writes a checked purchase and keeps its debt in step: creates, rewrites or removes it.
GastoGuardado escribir_gasto(Libro& libro, GastoRevisado r) {
  Gasto& gasto = r.gasto;
  // The purchase's identifier is taken before its debt's, so a new purchase after counter 10 gets
  // 11 and its debt gets 12.
  if (!r.editado) gasto.id = nuevo_id(libro);

  std::optional<std::size_t> deuda;
  if (r.monto_deuda >= 1) {
    Deuda* d = nullptr;
    if (r.ligada) {
      // A linked debt keeps its identifier, `cuotas_previas` and payments; only the fields below
      // are rewritten.
      d = &libro.deudas[*r.ligada];
      deuda = r.ligada;
    } else {
      // The position is recorded before `emplace_back`, so it is the new debt's index. `d` is
      // taken after the vector may have grown.
      deuda = libro.deudas.size();
      d = &libro.deudas.emplace_back();
      d->id = nuevo_id(libro);
      d->gasto_id = gasto.id;
      d->cuotas_previas = 0;
    }
    d->fecha = gasto.fecha;
    d->acreedor = std::move(r.acreedor);
    d->motivo = gasto.detalle;
    d->monto = r.monto_deuda;
    d->vence = r.vence;
    d->tarjeta = r.tarjeta;
    d->cuotas = r.cuotas;
  } else if (r.ligada) {
    // Nothing was paid on this debt, since `revisar_gasto` refuses an amount below what was paid.
    libro.deudas.erase(libro.deudas.begin() + static_cast<std::ptrdiff_t>(*r.ligada));
  }

  // The identifier is copied before `gasto` is moved into the book.
  const Id id = gasto.id;
  if (r.editado) {
    libro.gastos[*r.editado] = std::move(gasto);
  } else {
    libro.gastos.push_back(std::move(gasto));
  }
  // The pointer is taken after every change to `deudas`; any later change to that vector can leave
  // it dangling.
  return GastoGuardado{id, r.total, deuda ? &libro.deudas[*deuda] : nullptr};
}

}  // namespace

Resultado<GastoGuardado> guardar_gasto(Libro& libro, std::optional<Id> editando, DatosGasto datos) {
  Resultado<GastoRevisado> revisado = revisar_gasto(libro, editando, std::move(datos));
  if (!revisado) return Rechazo{revisado.error()};
  return escribir_gasto(libro, std::move(revisado).valor());
}

}  // namespace tarvelo
