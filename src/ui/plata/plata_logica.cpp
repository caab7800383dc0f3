/*
 * Computations behind the Plata page that touch no widget. cifras_de_cuentas is built once from a
 * book and then read by vista_de_persona through its index, so both must see the same accounts.
 * The fila_de_* builders turn single records into display rows, and juntar_movimientos picks which
 * records get one.
 */
#include "ui/plata/plata_logica.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"

namespace tarvelo {

namespace {

bool con_plata(const Libro& libro, Id cuenta) {
  const Cuenta* c = buscar_cuenta(libro, cuenta);
  return c != nullptr && c->tipo != TipoCuenta::Tarjeta;
}

// Zero counts as positive and shows green.
estilo::Rgb color_de_signo(Monto m) { return m < 0 ? estilo::rojo : estilo::verde; }

}  // namespace

Id cuenta_elegida_distinta(const Libro& libro, std::optional<Id> elegida, Id otra) {
  if (elegida && con_plata(libro, *elegida)) return *elegida;
  // Example: with accounts Tarjeta 1, Efectivo 2 and Banco 3, otra 2 and nothing usable chosen,
  // the result is 3. With only Tarjeta 1 and Efectivo 2 the loop finds nothing and the result
  // equals otra.
  for (const Cuenta& c : libro.cuentas) {
    if (c.tipo != TipoCuenta::Tarjeta && c.id != otra) return c.id;
  }
  return otra;
}

CifrasDeCuentas cifras_de_cuentas(const Libro& libro) {
  CifrasDeCuentas cifras{IndiceDeCuentas(libro.cuentas), std::vector<CifraDeCuenta>(libro.cuentas.size())};
  const std::vector<SaldoDeCuenta> saldos = saldos_de_cuentas(libro);
  for (std::size_t i = 0; i < libro.cuentas.size(); ++i) {
    if (libro.cuentas[i].tipo == TipoCuenta::Tarjeta) continue;  // a card shows what is owed on it instead
    // saldos[i] is read by account position, relying on one entry per account in book order; cards
    // keep saldo 0 and recibio false.
    cifras.por_posicion[i].saldo = saldos[i].saldo;
    cifras.por_posicion[i].recibio = saldos[i].recibio;
  }
  for (const Deuda& d : libro.deudas) {
    // Debts with no card, or whose card is not in the book, are skipped. Each remaining debt adds
    // its pending part, so debts with 300 and 200 pending on one card give deben 500.
    const std::uint32_t i = d.tarjeta ? cifras.indice.posicion(*d.tarjeta) : IndiceDeCuentas::ninguna;
    if (i != IndiceDeCuentas::ninguna) cifras.por_posicion[i].deben = sumar(cifras.por_posicion[i].deben, pendiente(d));
  }
  return cifras;
}

std::vector<const Cuenta*> cuentas_de_persona(const Registros<Cuenta>& cuentas, Persona persona) {
  std::vector<const Cuenta*> suyas;
  for (const Cuenta& c : cuentas) {
    if (c.dueno == persona) suyas.push_back(&c);
  }
  return suyas;
}

VistaDePersona vista_de_persona(const Libro& libro, Persona persona, const CifrasDeCuentas& cifras) {
  VistaDePersona v;
  v.nombre = nombre_de_persona(libro, persona);
  std::vector<const Cuenta*> suyas = cuentas_de_persona(libro.cuentas, persona);
  // Cards move to the end, and stable_partition keeps book order within each group.
  std::stable_partition(suyas.begin(), suyas.end(), [](const Cuenta* c) { return c->tipo != TipoCuenta::Tarjeta; });

  bool anotada = false;
  Monto total = 0;
  for (const Cuenta* c : suyas) {
    // This requires cifras built from this same book, so that every account of the person has an
    // entry.
    const CifraDeCuenta& cifra = *cifras.de(c->id);
    VistaDeCuenta cv{c->id, c->nombre, c->tipo == TipoCuenta::Tarjeta, {}, 0};
    if (cv.tarjeta) {
      // A card shows its debt in amber, or "Sin deuda" in grey when it owes nothing, and it adds
      // nothing to the total.
      cv.figura = cifra.deben != 0 ? fmt::format("Deben {}", formatear_monto(cifra.deben)) : "Sin deuda";
      cv.color = cifra.deben != 0 ? estilo::ambar : estilo::gris_leyenda;
    } else if (cifra.recibio) {
      cv.figura = formatear_monto(cifra.saldo);
      cv.color = cifra.saldo < 0 ? estilo::rojo : estilo::texto;
      anotada = true;
      total = sumar(total, cifra.saldo);
    } else {
      // An account that never received money stays out of the total.
      cv.figura = "sin cargar";
      cv.color = estilo::gris_leyenda;
    }
    v.cuentas.push_back(std::move(cv));
  }
  // The person's money is the sum of what their non-card accounts that received money hold.
  v.total = anotada ? formatear_monto(total) : "—";
  v.total_en_rojo = anotada && total < 0;
  return v;
}

std::string linea_de_conteo(std::string_view escrito, Monto saldo, bool recibio) {
  // recibio is checked first, so before an account's first load the typed text is not parsed.
  if (!recibio) return "La primera vez, lo que escribas queda como saldo inicial.";
  if (escrito.empty()) return fmt::format("Según la app tiene que haber {}", formatear_monto(saldo));
  const Resultado<Monto> contado = leer_monto(escrito);
  if (!contado) return contado.error();
  // Example with a balance of 1000: typing 800 reports 200 missing, typing 1200 reports 200 over,
  // and typing 1000 reports an exact match.
  if (*contado == saldo) return fmt::format("Cuadra justo: {}", formatear_monto(saldo));
  if (*contado < saldo)
    return fmt::format("La app dice {}. Faltan {}", formatear_monto(saldo), formatear_monto(restar(saldo, *contado)));
  return fmt::format("La app dice {}. Sobran {}", formatear_monto(saldo), formatear_monto(restar(*contado, saldo)));
}

FilaMovimiento fila_de_ingreso(const NombresDeCuentas& nombres, const Ingreso& i) {
  // The concept is the type's label, with " · " and the note appended when the note is not empty;
  // the dot takes the account's colour.
  const char* etiqueta = nombre_de_ingreso(i.tipo);
  return {Registro{Registro::Tipo::Ingreso, i.id},
          i.nota.empty() ? std::string(etiqueta) : fmt::format("{} · {}", etiqueta, i.nota),
          nombres.nombre(i.cuenta),
          i.monto,
          i.fecha,
          color_de_cuenta(nombres.cuenta(i.cuenta)),
          color_de_signo(i.monto)};
}

FilaMovimiento fila_de_ajuste(const NombresDeCuentas& nombres, const Ajuste& a) {
  // A negative adjustment reads "Plata perdida", and a zero or positive one reads "Sobrante".
  return {Registro{Registro::Tipo::Ajuste, a.id},
          a.monto < 0 ? "Plata perdida" : "Sobrante",
          nombres.nombre(a.cuenta),
          a.monto,
          a.fecha,
          color_de_cuenta(nombres.cuenta(a.cuenta)),
          color_de_signo(a.monto)};
}

FilaMovimiento fila_de_pase(const NombresDeCuentas& nombres, const Pase& p) {
  // The detail names both accounts as "from → to"; the dot takes the destination's colour, and the
  // amount is always grey.
  return {Registro{Registro::Tipo::Pase, p.id},
          "Pase",
          fmt::format("{} → {}", nombres.nombre(p.de), nombres.nombre(p.a)),
          p.monto,
          p.fecha,
          color_de_cuenta(nombres.cuenta(p.a)),
          estilo::gris_leyenda};
}

std::vector<FilaMovimiento> juntar_movimientos(const Libro& libro, const NombresDeCuentas& nombres,
                                               std::size_t limite) {
  // Sorting small keys and building only the rows shown keeps a ten-year book cheap. The
  // position in the joined list breaks ties, so this order is that of a stable sort.
  struct Clave {
    FechaHora fecha;
    std::uint8_t lista;  // 0 incomes, 1 adjustments, 2 transfers
    std::uint32_t indice;
  };
  std::vector<Clave> claves;
  claves.reserve(libro.ingresos.size() + libro.ajustes.size() + libro.pases.size());
  auto agregar = [&claves](const auto& registros, std::uint8_t lista) {
    for (std::size_t k = 0; k < registros.size(); ++k) {
      claves.push_back({registros[k].fecha, lista, static_cast<std::uint32_t>(k)});
    }
  };
  agregar(libro.ingresos, 0);
  agregar(libro.ajustes, 1);
  agregar(libro.pases, 2);

  const auto antes = [](const Clave& a, const Clave& b) {
    if (a.fecha != b.fecha) return a.fecha > b.fecha;
    return a.lista != b.lista ? a.lista < b.lista : a.indice < b.indice;
  };
  // n is capped at the number of records, so a limit of 0 gives an empty list. With 1000 records
  // and a limit of 60, only the first 60 keys come out sorted, and the rest stay in unspecified
  // order.
  const std::size_t n = std::min(limite, claves.size());
  std::partial_sort(claves.begin(), claves.begin() + static_cast<std::ptrdiff_t>(n), claves.end(), antes);

  std::vector<FilaMovimiento> filas;
  filas.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    const Clave& c = claves[k];
    if (c.lista == 0) {
      filas.push_back(fila_de_ingreso(nombres, libro.ingresos[c.indice]));
    } else if (c.lista == 1) {
      filas.push_back(fila_de_ajuste(nombres, libro.ajustes[c.indice]));
    } else {
      filas.push_back(fila_de_pase(nombres, libro.pases[c.indice]));
    }
  }
  return filas;
}

}  // namespace tarvelo
