#include "modelo/gastos.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "dinero/texto.hpp"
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
    if (p.monto < 0) return std::nullopt;
    auto [it, nueva] = lugar_de.try_emplace(p.cuenta, juntas.size());
    if (nueva) {
      juntas.push_back(p);
    } else {
      juntas[it->second].monto = sumar(juntas[it->second].monto, p.monto);
    }
  }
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

Resultado<Id> guardar_gasto(Libro& libro, std::optional<Id> editando, DatosGasto datos) {
  std::string detalle = recortar(datos.detalle);
  if (detalle.empty()) return Rechazo{"Escribí qué compraste"};

  std::optional<std::vector<Parte>> juntas = juntar_partes(datos.partes);
  if (!juntas) return Rechazo{mensaje_negativo};
  if (datos.prestado < 0) return Rechazo{mensaje_negativo};

  Monto total = datos.prestado;
  for (const Parte& p : *juntas) total = sumar(total, p.monto);
  if (total == 0) return Rechazo{"Poné cuánto se gastó"};

  const IndiceDeCuentas cuentas(libro.cuentas);
  for (const Parte& p : *juntas) {
    if (!cuentas.cuenta(p.cuenta)) return Rechazo{mensaje_cuenta_no_existe};
  }

  const std::vector<Parte> tarjetas = de_tarjeta(*juntas, cuentas);
  if (tarjetas.size() >= 2) return Rechazo{"Una compra puede ir a una sola tarjeta"};
  std::string quien_presto = recortar(datos.quien_presto);
  if (!tarjetas.empty() && datos.prestado != 0) {
    return Rechazo{"Una compra no puede ser con tarjeta y con plata prestada a la vez"};
  }
  if (tarjetas.empty() && datos.prestado != 0 && quien_presto.empty()) {
    return Rechazo{"Escribí quién te prestó la plata"};
  }
  const Monto monto_deuda = tarjetas.empty() ? datos.prestado : tarjetas.front().monto;

  if (datos.cuotas < 1 || datos.cuotas > cuotas_maximas) return Rechazo{mensaje_cuotas_fuera_de_rango()};

  auto guardado = libro.gastos.end();
  if (editando) {
    guardado = std::find_if(libro.gastos.begin(), libro.gastos.end(),
                            [&](const Gasto& g) { return g.id == *editando; });
    if (guardado == libro.gastos.end()) return Rechazo{"Ese gasto ya no existe"};
  }

  const Cuenta* tarjeta = tarjetas.empty() ? nullptr : cuentas.cuenta(tarjetas.front().cuenta);
  std::string acreedor = tarjeta ? tarjeta->nombre : std::move(quien_presto);

  const std::optional<std::size_t> ligada = editando ? posicion_deuda_ligada(libro, *editando) : std::nullopt;
  const Monto ya_pagado = pagado_de_deuda_ligada(libro, ligada);
  if (ya_pagado > monto_deuda) {
    return Rechazo{fmt::format("De esa deuda ya pagaste {}. No puede quedar en menos", formatear_monto(ya_pagado))};
  }
  // A new purchase takes one identifier, and a debt that it creates one more.
  const std::uint64_t ids_nuevos = (editando ? 0 : 1) + (monto_deuda >= 1 && !ligada ? 1 : 0);
  if (auto libres = validar_ids_libres(libro, ids_nuevos); !libres) return Rechazo{libres.error()};

  // Every check has passed: from here on the book changes.
  Gasto gasto;
  gasto.id = editando ? *editando : nuevo_id(libro);
  gasto.fecha = datos.fecha;
  gasto.detalle = detalle;
  gasto.lugar = recortar(datos.lugar);
  gasto.salio = std::move(*juntas);
  gasto.prestado = datos.prestado;

  const std::optional<Id> tarjeta_id = tarjeta ? std::optional<Id>{tarjeta->id} : std::nullopt;
  if (monto_deuda >= 1) {
    Deuda* deuda = nullptr;
    if (ligada) {
      deuda = &libro.deudas[*ligada];
    } else {
      deuda = &libro.deudas.emplace_back();
      deuda->id = nuevo_id(libro);
      deuda->gasto_id = gasto.id;
      deuda->cuotas_previas = 0;
    }
    deuda->fecha = gasto.fecha;
    deuda->acreedor = std::move(acreedor);
    deuda->motivo = std::move(detalle);
    deuda->monto = monto_deuda;
    deuda->vence = datos.vence;
    deuda->tarjeta = tarjeta_id;
    deuda->cuotas = datos.cuotas;
  } else if (ligada) {
    libro.deudas.erase(libro.deudas.begin() + static_cast<std::ptrdiff_t>(*ligada));
  }

  const Id id = gasto.id;
  if (editando) {
    *guardado = std::move(gasto);
  } else {
    libro.gastos.push_back(std::move(gasto));
  }
  return id;
}

}  // namespace tarvelo
