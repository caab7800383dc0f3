/*
 * Enforces the rules for adding, renaming, retyping and deleting accounts, and answers balance and
 * naming questions about them. Balances come from `por_cada_movimiento`, which walks every record
 * that moves money and calls back with a signed change. `IndiceDeCuentas` is an open-addressing
 * table from identifier to place in `libro.cuentas`, and it backs both `saldos_de_cuentas` and
 * `NombresDeCuentas`. Both hold pointers or places into the book, so they must be rebuilt after
 * the accounts change. Where two accounts share an identifier, the first in book order stands for
 * both.
 */
#include "modelo/cuentas.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>

#include "texto/texto.hpp"

namespace tarvelo {

namespace {

bool es_tarjeta(const Cuenta& c) { return c.tipo == TipoCuenta::Tarjeta; }

// Whether `c`, a book account, is the only one of its owner that is not a card.
bool unica_sin_tarjeta(const Libro& libro, const Cuenta& c) {
  return std::none_of(libro.cuentas.begin(), libro.cuentas.end(), [&](const Cuenta& otra) {
    // Comparing addresses excludes only `c` itself, so another account that shares its identifier
    // still counts as a second non-card account.
    return &otra != &c && otra.dueno == c.dueno && !es_tarjeta(otra);
  });
}

// Every change of an account's money, in one pass over the book: `f(cuenta, cambio, entra)`,
// where `entra` marks money coming in (an income, an adjustment of either sign, a debt's
// borrowed money, a transfer in).
template <class F>
void por_cada_movimiento(const Libro& libro, F&& f) {
  // Money going out (purchase parts, debt payments, a transfer's source) is negated. Each transfer
  // makes two calls, one per side.
  for (const Ingreso& i : libro.ingresos) f(i.cuenta, i.monto, true);
  for (const Gasto& g : libro.gastos)
    for (const Parte& p : g.salio) f(p.cuenta, negar(p.monto), false);
  for (const Deuda& d : libro.deudas) {
    if (d.entro_a) f(*d.entro_a, d.monto, true);
    for (const Pago& p : d.pagos) f(p.de, negar(p.monto), false);
  }
  for (const Ajuste& a : libro.ajustes) f(a.cuenta, a.monto, true);
  for (const Pase& p : libro.pases) {
    f(p.a, p.monto, true);
    f(p.de, negar(p.monto), false);
  }
}

// "Efectivo (Ella)": the name with its owner's, for names that two accounts share.
std::string con_dueno(const Libro& libro, const Cuenta& c) {
  return fmt::format("{} ({})", c.nombre, nombre_de_persona(libro, c.dueno));
}

}  // namespace

const Cuenta* buscar_cuenta(const Libro& libro, Id cuenta) {
  auto it = std::find_if(libro.cuentas.begin(), libro.cuentas.end(), [&](const Cuenta& c) { return c.id == cuenta; });
  return it == libro.cuentas.end() ? nullptr : &*it;
}

IndiceDeCuentas::IndiceDeCuentas(const Registros<Cuenta>& cuentas) : cuentas_(&cuentas) {
  // The size is a power of two, at least 8 and at least twice the count: 5 accounts give 16 cells
  // and a mask of 15. At least half the cells stay free, so probing always ends.
  std::size_t tamano = 8;
  while (tamano < 2 * cuentas.size()) tamano *= 2;
  celdas_.assign(tamano, Celda{0, ninguna});
  mascara_ = tamano - 1;
  for (std::size_t i = 0; i < cuentas.size(); ++i) {
    Celda& c = celdas_[celda_de(cuentas[i].id)];
    // A later account with an already stored identifier finds the occupied cell and is skipped.
    // This makes the first one stand for both.
    if (c.posicion == ninguna) c = Celda{cuentas[i].id, static_cast<std::uint32_t>(i)};
  }
}

// The cell that holds `cuenta`, or the free one where it would go.
std::size_t IndiceDeCuentas::celda_de(Id cuenta) const {
  // Multiplicative hashing takes bits above the low 32, then linear probing follows. An empty cell
  // is marked by `posicion`, not by its id, so identifier 0 is also found.
  std::size_t h = static_cast<std::size_t>((cuenta * 0x9E3779B97F4A7C15u) >> 32) & mascara_;
  while (celdas_[h].posicion != ninguna && celdas_[h].id != cuenta) h = (h + 1) & mascara_;
  return h;
}

// A missing identifier ends on a free cell, whose `posicion` is `ninguna`.
std::uint32_t IndiceDeCuentas::posicion(Id cuenta) const { return celdas_[celda_de(cuenta)].posicion; }

const Cuenta* IndiceDeCuentas::cuenta(Id cuenta) const {
  const std::uint32_t i = posicion(cuenta);
  return i == ninguna ? nullptr : &(*cuentas_)[i];
}

bool es_tarjeta(const Libro& libro, Id cuenta) {
  const Cuenta* c = buscar_cuenta(libro, cuenta);
  return c != nullptr && es_tarjeta(*c);
}

Id cuenta_por_defecto(const Libro& libro) {
  const auto it = std::find_if(libro.cuentas.begin(), libro.cuentas.end(), [](const Cuenta& c) { return !es_tarjeta(c); });
  return it == libro.cuentas.end() ? 0 : it->id;
}

Id cuenta_elegida(const Libro& libro, std::optional<Id> elegida) {
  if (elegida) {
    const Cuenta* c = buscar_cuenta(libro, *elegida);
    // A chosen card, or an identifier the book lacks, falls back to the default account.
    if (c && !es_tarjeta(*c)) return c->id;
  }
  return cuenta_por_defecto(libro);
}

Resultado<Nada> validar_cuenta_con_plata(const Libro& libro, Id cuenta) {
  const Cuenta* c = buscar_cuenta(libro, cuenta);
  if (!c) return Rechazo{mensaje_cuenta_no_existe};
  if (es_tarjeta(*c)) return Rechazo{mensaje_tarjeta};
  return Nada{};
}

Resultado<Nada> validar_nombre_cuenta(const Libro& libro, std::string_view nombre, Persona dueno,
                                      std::optional<Id> excepto) {
  const std::string limpio = recortar(nombre);
  if (limpio.empty()) return Rechazo{"Ponele un nombre a la cuenta"};
  const std::string buscado = minusculas(limpio);
  for (const Cuenta& c : libro.cuentas) {
    // An empty `excepto` equals no identifier, so when adding no account is skipped. Accounts of
    // the other owner may share the name.
    if (c.id == excepto || c.dueno != dueno) continue;
    if (minusculas(c.nombre) == buscado)
      return Rechazo{fmt::format("{} ya tiene una cuenta que se llama «{}»", nombre_de_persona(libro, dueno), limpio)};
  }
  return Nada{};
}

Resultado<Id> agregar_cuenta(Libro& libro, std::string_view nombre, TipoCuenta tipo, Persona dueno) {
  if (auto valido = validar_nombre_cuenta(libro, nombre, dueno, std::nullopt); !valido) return Rechazo{valido.error()};
  // Both checks run before `nuevo_id`, so a refusal allocates no identifier.
  if (auto libres = validar_ids_libres(libro, 1); !libres) return Rechazo{libres.error()};
  const Id id = nuevo_id(libro);
  libro.cuentas.push_back(Cuenta{id, recortar(nombre), tipo, dueno});
  return id;
}

Resultado<Nada> cambiar_cuenta(Libro& libro, Id cuenta, std::string_view nombre, TipoCuenta tipo, Persona dueno) {
  const Cuenta* actual = buscar_cuenta(libro, cuenta);
  if (!actual) return Rechazo{mensaje_cuenta_no_existe};
  if (auto valido = validar_nombre_cuenta(libro, nombre, dueno, cuenta); !valido) return valido;
  const bool sera_tarjeta = tipo == TipoCuenta::Tarjeta;
  // Once any record refers to the account, including a debt charged to the card, it can no longer
  // switch between card and non-card.
  if (es_tarjeta(*actual) != sera_tarjeta && tiene_movimientos(libro, cuenta))
    return Rechazo{"Esa cuenta ya tiene movimientos: no puede pasar a ser tarjeta ni dejar de serlo"};
  // Turning the owner's last non-card account into a card, or handing it to the other owner, would
  // leave the owner without one.
  if (!es_tarjeta(*actual) && (sera_tarjeta || dueno != actual->dueno) && unica_sin_tarjeta(libro, *actual))
    return Rechazo{fmt::format("{} tiene que quedarse con al menos una cuenta que no sea tarjeta",
                               nombre_de_persona(libro, actual->dueno))};

  const std::string limpio = recortar(nombre);
  // The place is recovered from the pointer to get a writable reference without a second search.
  Cuenta& c = libro.cuentas[static_cast<std::size_t>(actual - libro.cuentas.data())];
  c.nombre = limpio;
  c.tipo = tipo;
  c.dueno = dueno;
  // A card's debts are owed to the card by name, paid-off ones included.
  for (Deuda& d : libro.deudas)
    if (d.tarjeta == cuenta) d.acreedor = limpio;
  return Nada{};
}

Resultado<Nada> borrar_cuenta(Libro& libro, Id cuenta) {
  const Cuenta* c = buscar_cuenta(libro, cuenta);
  if (!c) return Nada{};
  if (tiene_movimientos(libro, cuenta))
    return Rechazo{fmt::format("«{}» tiene movimientos anotados: no se puede borrar", c->nombre)};
  // A card never holds the owner's last non-card account, so an unused card can always be deleted.
  if (!es_tarjeta(*c) && unica_sin_tarjeta(libro, *c))
    return Rechazo{fmt::format("{} tiene que quedarse con al menos una cuenta", nombre_de_persona(libro, c->dueno))};
  // Erasing shifts later accounts, which invalidates any `IndiceDeCuentas` or `NombresDeCuentas`
  // built earlier.
  libro.cuentas.erase(libro.cuentas.begin() + (c - libro.cuentas.data()));
  return Nada{};
}

bool tiene_movimientos(const Libro& libro, Id cuenta) {
  auto any = [](const auto& lista, auto&& pred) { return std::any_of(lista.begin(), lista.end(), pred); };
  return any(libro.gastos,
             [&](const Gasto& g) { return any(g.salio, [&](const Parte& p) { return p.cuenta == cuenta; }); }) ||
         any(libro.ingresos, [&](const Ingreso& i) { return i.cuenta == cuenta; }) ||
         any(libro.ajustes, [&](const Ajuste& a) { return a.cuenta == cuenta; }) ||
         any(libro.pases, [&](const Pase& p) { return p.de == cuenta || p.a == cuenta; }) ||
         any(libro.deudas, [&](const Deuda& d) {
           // Unlike the balance walk, this also counts a debt charged to the card through
           // `tarjeta`.
           return d.entro_a == cuenta || d.tarjeta == cuenta ||
                  any(d.pagos, [&](const Pago& p) { return p.de == cuenta; });
         });
}

// Reads only the records that bring money in, and stops at the first one: the screens ask
// this on every refresh, and purchases, the longest list, never count.
bool recibio_plata(const Libro& libro, Id cuenta) {
  return tuvo_plata_propia(libro, cuenta) ||
         std::any_of(libro.pases.begin(), libro.pases.end(), [&](const Pase& p) { return p.a == cuenta; });
}

bool tuvo_plata_propia(const Libro& libro, Id cuenta) {
  return std::any_of(libro.ingresos.begin(), libro.ingresos.end(), [&](const Ingreso& i) { return i.cuenta == cuenta; }) ||
         std::any_of(libro.ajustes.begin(), libro.ajustes.end(), [&](const Ajuste& a) { return a.cuenta == cuenta; }) ||
         std::any_of(libro.deudas.begin(), libro.deudas.end(), [&](const Deuda& d) { return d.entro_a == cuenta; });
}

Monto saldo_cuenta(const Libro& libro, Id cuenta) {
  Monto saldo = 0;
  por_cada_movimiento(libro, [&](Id c, Monto cambio, bool) {
    // An unknown identifier matches no movement and gets 0.
    if (c == cuenta) saldo = sumar(saldo, cambio);
  });
  return saldo;
}

bool tiene_plata_anotada(const Libro& libro, Persona persona) {
  return std::any_of(libro.cuentas.begin(), libro.cuentas.end(), [&](const Cuenta& c) {
    return c.dueno == persona && !es_tarjeta(c) && recibio_plata(libro, c.id);
  });
}

std::vector<SaldoDeCuenta> saldos_de_cuentas(const Libro& libro) {
  const IndiceDeCuentas indice(libro.cuentas);
  std::vector<SaldoDeCuenta> saldos(libro.cuentas.size());
  por_cada_movimiento(libro, [&](Id cuenta, Monto cambio, bool entra) {
    const std::uint32_t i = indice.posicion(cuenta);
    // Movements naming an account the book lacks add to no balance.
    if (i == IndiceDeCuentas::ninguna) return;
    saldos[i].saldo = sumar(saldos[i].saldo, cambio);
    saldos[i].recibio = saldos[i].recibio || entra;
  });
  // Totals were gathered only in the first account of each identifier. This copies them to every
  // account that shares it: with two accounts of id 7 and +100 to 7, both show 100.
  for (std::size_t i = 0; i < saldos.size(); ++i) saldos[i] = saldos[indice.posicion(libro.cuentas[i].id)];
  return saldos;
}

std::optional<Monto> plata_anotada(const Libro& libro, Persona persona) {
  return plata_anotada(libro, persona, saldos_de_cuentas(libro));
}

std::optional<Monto> plata_anotada(const Libro& libro, Persona persona, const std::vector<SaldoDeCuenta>& saldos) {
  std::optional<Monto> total;
  // `saldos` must come from this same book, in its order and of its length, since it is indexed by
  // place in `libro.cuentas`.
  for (std::size_t i = 0; i < saldos.size(); ++i) {
    const Cuenta& c = libro.cuentas[i];
    // The optional becomes set only for a qualifying account, so none is kept apart from a sum of
    // 0.
    if (c.dueno == persona && !es_tarjeta(c) && saldos[i].recibio) total = sumar(total.value_or(0), saldos[i].saldo);
  }
  return total;
}

std::string nombre_para_mostrar(const Libro& libro, Id cuenta) {
  const Cuenta* c = buscar_cuenta(libro, cuenta);
  if (!c) return "?";
  const bool repetido = std::any_of(libro.cuentas.begin(), libro.cuentas.end(), [&](const Cuenta& otra) {
    // Owners are ignored here, and accounts sharing the same identifier do not count as repeats.
    return otra.id != c->id && iguales_sin_mayusculas_ascii(otra.nombre, c->nombre);
  });
  return repetido ? con_dueno(libro, *c) : c->nombre;
}

NombresDeCuentas::NombresDeCuentas(const Libro& libro) : indice_(libro.cuentas), nombres_(libro.cuentas.size()) {
  // Per name folded to ASCII lower case: an identifier that holds it, and whether another
  // identifier holds it too. Two accounts that share an identifier (a stored book may have
  // them) do not make each other's name repeated.
  struct Grupo {
    Id id;
    bool repetido;
  };
  std::unordered_map<std::string, Grupo> grupos;
  grupos.reserve(libro.cuentas.size());
  for (const Cuenta& c : libro.cuentas) {
    auto [it, nuevo] = grupos.try_emplace(minusculas_ascii(c.nombre), Grupo{c.id, false});
    // The group keeps its first identifier. Any later account with a different identifier marks
    // the name as repeated, even if one with the first identifier came between.
    if (!nuevo && it->second.id != c.id) it->second.repetido = true;
  }
  for (std::size_t i = 0; i < libro.cuentas.size(); ++i) {
    const Cuenta& c = libro.cuentas[i];
    // Later accounts of a shared identifier leave their slot empty. `nombre` never reads it, since
    // lookup returns the first place.
    if (indice_.posicion(c.id) != i) continue;  // the first account of its identifier names it
    const bool repetido = grupos.at(minusculas_ascii(c.nombre)).repetido;
    nombres_[i] = repetido ? con_dueno(libro, c) : c.nombre;
  }
}

const std::string& NombresDeCuentas::nombre(Id cuenta) const {
  // Static, so the returned reference stays valid after the call.
  static const std::string ninguna = "?";
  const std::uint32_t i = indice_.posicion(cuenta);
  return i == IndiceDeCuentas::ninguna ? ninguna : nombres_[i];
}

}  // namespace tarvelo
