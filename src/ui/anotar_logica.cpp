/*
 * Helpers behind the entry screen: ordering and filtering purchases, the pills and texts of a
 * purchase row, totals, reading an installment count, choosing accounts for new parts, and the
 * notice after saving. They read the book and return values, changing nothing.
 */
#include "ui/anotar_logica.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"

namespace tarvelo {

// Newest first; stable_sort keeps purchases with equal fecha in the order they came in.
void ordenar_gastos(std::vector<const Gasto*>& gastos) {
  std::stable_sort(gastos.begin(), gastos.end(),
                   [](const Gasto* a, const Gasto* b) { return a->fecha > b->fecha; });
}

// Returns pointers into `gastos`, valid only while that vector is not reallocated or destroyed.
std::vector<const Gasto*> gastos_del_dia(const std::vector<Gasto>& gastos, Fecha dia) {
  std::vector<const Gasto*> del_dia;
  for (const Gasto& g : gastos) {
    if (g.fecha.fecha == dia) del_dia.push_back(&g);
  }
  return del_dia;
}

// No debt, or fewer than two installments, adds nothing; 3 installments give " · 3 cuotas".
std::string sufijo_de_cuotas(const Deuda* ligada) {
  if (ligada == nullptr || ligada->cuotas < 2) return {};
  return fmt::format(" · {} cuotas", ligada->cuotas);
}

// Pills keep the order of `partes`; a part whose account is not found gets color_sin_cuenta, and
// the installment suffix goes on card parts only.
std::vector<PildoraDeParte> partes_de_la_fila(const std::vector<Parte>& partes, const Libro& libro,
                                              std::string_view sufijo) {
  std::vector<PildoraDeParte> pildoras;
  pildoras.reserve(partes.size());
  for (const Parte& p : partes) {
    const Cuenta* c = buscar_cuenta(libro, p.cuenta);
    std::uint32_t color = color_sin_cuenta;
    if (c != nullptr) color = c->dueno == Persona::Yo ? color_yo : color_ella;
    const bool es_tarjeta = c != nullptr && c->tipo == TipoCuenta::Tarjeta;
    pildoras.push_back({color, fmt::format("{} {}{}", nombre_para_mostrar(libro, p.cuenta),
                                           formatear_monto(p.monto), es_tarjeta ? sufijo : "")});
  }
  return pildoras;
}

std::string texto_de_prestada(const Deuda* ligada, Monto prestado, std::string_view sufijo) {
  return fmt::format("Prestada ({}) {}{}", ligada != nullptr ? ligada->acreedor : "",
                     formatear_monto(prestado), sufijo);
}

Monto total_de_gasto(const Gasto& g) {
  Monto total = g.prestado;
  for (const Parte& p : g.salio) total = sumar(total, p.monto);
  return total;
}

// Empty text means one installment and one leading '+' is accepted; a lone "+" is left empty and
// rejected, "0" is accepted as 0, and a number too large for uint32 makes from_chars fail, which
// rejects it.
Resultado<std::uint32_t> leer_cuotas(std::string_view escrito) {
  if (escrito.empty()) return std::uint32_t{1};
  if (escrito.front() == '+') escrito.remove_prefix(1);
  std::uint32_t cuotas = 0;
  const char* fin = escrito.data() + escrito.size();
  // from_chars takes no sign of its own, so "-3" and "++3" fail here as they should.
  const auto [donde, error] = std::from_chars(escrito.data(), fin, cuotas);
  if (escrito.empty() || error != std::errc{} || donde != fin) {
    return Rechazo{mensaje_cuotas_no_entendidas};
  }
  return cuotas;
}

// The first account in book order that is neither a card nor in use, else nullopt; e.g. card 1,
// cash 2, bank 3 with 2 in use gives 3.
std::optional<Id> cuenta_para_otra_parte(const Libro& libro, std::span<const Id> cuentas_en_uso) {
  for (const Cuenta& c : libro.cuentas) {
    if (c.tipo == TipoCuenta::Tarjeta) continue;
    if (std::find(cuentas_en_uso.begin(), cuentas_en_uso.end(), c.id) == cuentas_en_uso.end()) {
      return c.id;
    }
  }
  return std::nullopt;
}

// Returns 0 when the book has no accounts or only cards.
Id cuenta_por_defecto(const Libro& libro) {
  for (const Cuenta& c : libro.cuentas) {
    if (c.tipo != TipoCuenta::Tarjeta) return c.id;
  }
  return 0;
}

// The total is recomputed from `datos`, borrowed money included. One warning is added per part
// whose account is below zero and recibio_plata holds, so two parts on the same account warn
// twice.
std::string texto_gasto_anotado(const Libro& libro, Id gasto, bool editando, const DatosGasto& datos) {
  Monto total = datos.prestado;
  for (const Parte& p : datos.partes) total = sumar(total, p.monto);
  std::string texto = editando ? fmt::format("Cambios guardados ({})", formatear_monto(total))
                               : fmt::format("Anotado: {}", formatear_monto(total));
  const Deuda* ligada = deuda_ligada(libro, gasto);
  if (ligada != nullptr && ligada->cuotas >= 2) {
    texto += fmt::format(", en {} cuotas de {}", ligada->cuotas, formatear_monto(valor_cuota(*ligada)));
  }
  for (const Parte& p : datos.partes) {
    const Monto saldo = saldo_cuenta(libro, p.cuenta);
    if (saldo < 0 && recibio_plata(libro, p.cuenta)) {
      texto += fmt::format(". Ojo, saldo en rojo ({}: {})", nombre_para_mostrar(libro, p.cuenta),
                           formatear_monto(saldo));
    }
  }
  return texto;
}

}  // namespace tarvelo
