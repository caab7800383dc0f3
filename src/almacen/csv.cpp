#include "almacen/csv.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "almacen/fecha_iso.hpp"
#include "dinero/dinero.hpp"
#include "fechas/fechas.hpp"
#include "modelo/cuentas.hpp"
#include "plataforma/escritura_durable.hpp"

namespace tarvelo {
namespace {

// One row before sorting: its sort key and its cells from "Movimiento" on, not yet quoted.
struct FilaCsv {
  FechaHora cuando;
  std::vector<std::string> celdas;
};

// An amount that a spreadsheet with comma decimals reads as a number; empty for zero.
std::string texto_monto(Monto m) {
  std::string t = monto_para_campo(m);
  std::erase(t, '.');
  return t;
}

bool es_digito(char c) { return c >= '0' && c <= '9'; }

bool igual_sin_caso(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    auto baja = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return baja(x) == baja(y);
  });
}

// The usual floating-point syntax: [sign] (digits [. digits] | . digits) [e [sign] digits],
// or inf, infinity, nan in any case.
bool es_numero(std::string_view t) {
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  if (igual_sin_caso(t, "inf") || igual_sin_caso(t, "infinity") || igual_sin_caso(t, "nan")) return true;
  std::size_t i = 0;
  auto digitos = [&] {
    std::size_t desde = i;
    while (i < t.size() && es_digito(t[i])) ++i;
    return i - desde;
  };
  std::size_t cifras = digitos();
  if (i < t.size() && t[i] == '.') {
    ++i;
    cifras += digitos();
  }
  if (cifras == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digitos() == 0) return false;
  }
  return i == t.size();
}

bool lleva_apostrofo(std::string_view t) {
  if (t.empty()) return false;
  if (t[0] == '=' || t[0] == '+' || t[0] == '@') return true;
  // Amounts begin with "-" too: a negative amount holds a comma or is a whole number.
  return t[0] == '-' && !es_numero(t) && t.find(',') == std::string_view::npos;
}

std::string texto_movimiento(TipoIngreso tipo) {
  switch (tipo) {
    case TipoIngreso::Sueldo: return "Sueldo";
    case TipoIngreso::Otro: return "Otro ingreso";
    case TipoIngreso::SaldoInicial: return "Ya tenía";
  }
  return {};
}

// The cells of one row; an account column holds the sum of the entries that name that account.
FilaCsv fila(const Libro& libro, FechaHora cuando, std::string movimiento, std::string detalle,
             std::string donde, std::span<const Parte> entradas, Monto prestado, std::string total) {
  FilaCsv f{cuando, {}};
  f.celdas.reserve(libro.cuentas.size() + 5);
  f.celdas.push_back(std::move(movimiento));
  f.celdas.push_back(std::move(detalle));
  f.celdas.push_back(std::move(donde));
  for (const Cuenta& c : libro.cuentas) {
    Monto suma = 0;
    for (const Parte& e : entradas)
      if (e.cuenta == c.id) suma = sumar(suma, e.monto);
    f.celdas.push_back(texto_monto(suma));
  }
  f.celdas.push_back(texto_monto(prestado));
  f.celdas.push_back(std::move(total));
  return f;
}

std::vector<FilaCsv> filas_del_libro(const Libro& libro) {
  // The installments of the first debt that came from each purchase.
  std::unordered_map<Id, std::uint32_t> cuotas_de_gasto;
  for (const Deuda& d : libro.deudas)
    if (d.gasto_id) cuotas_de_gasto.try_emplace(*d.gasto_id, d.cuotas);

  std::vector<FilaCsv> filas;
  for (const Gasto& g : libro.gastos) {
    auto it = cuotas_de_gasto.find(g.id);
    bool en_cuotas = it != cuotas_de_gasto.end() && it->second >= 2;
    Monto total = g.prestado;
    for (const Parte& p : g.salio) total = sumar(total, p.monto);
    filas.push_back(fila(libro, g.fecha, "Gasto",
                         en_cuotas ? fmt::format("{} ({} cuotas)", g.detalle, it->second) : g.detalle,
                         g.lugar, g.salio, g.prestado, texto_monto(total)));
  }
  for (const Ingreso& i : libro.ingresos)
    filas.push_back(fila(libro, i.fecha, texto_movimiento(i.tipo), i.nota, "",
                         std::array{Parte{i.cuenta, i.monto}}, 0, texto_monto(i.monto)));
  for (const Deuda& d : libro.deudas)
    for (const Pago& p : d.pagos)
      filas.push_back(fila(libro, p.fecha, "Pago de deuda", d.motivo, d.acreedor,
                           std::array{Parte{p.de, p.monto}}, 0, texto_monto(p.monto)));
  for (const Ajuste& a : libro.ajustes)
    filas.push_back(fila(libro, a.fecha, a.monto >= 0 ? "Sobrante" : "Plata perdida", "", "",
                         std::array{Parte{a.cuenta, a.monto}}, 0, texto_monto(a.monto)));
  for (const Pase& p : libro.pases)
    filas.push_back(fila(libro, p.fecha, "Pase",
                         fmt::format("{} a {}", nombre_para_mostrar(libro, p.de), nombre_para_mostrar(libro, p.a)),
                         "", std::array{Parte{p.de, negar(p.monto)}, Parte{p.a, p.monto}}, 0, ""));

  std::ranges::stable_sort(filas, {}, &FilaCsv::cuando);
  return filas;
}

}  // namespace

std::string campo_csv(std::string_view texto) {
  std::string celda;
  celda.reserve(texto.size() + 3);
  celda += '"';
  if (lleva_apostrofo(texto)) celda += '\'';
  for (char c : texto) {
    if (c == '"') celda += '"';
    celda += c;
  }
  celda += '"';
  return celda;
}

std::string armar_csv(const Libro& libro) {
  std::string texto = "\xEF\xBB\xBF" "Fecha;Hora;Movimiento;Detalle;Dónde / a quién";
  for (const Cuenta& c : libro.cuentas) {
    texto += ';';
    texto += campo_csv(fmt::format("{} ({})", c.nombre, nombre_de_persona(libro, c.dueno)));
  }
  texto += ";Prestado;Total\r\n";

  for (const FilaCsv& fila : filas_del_libro(libro)) {
    texto += fecha_larga(fila.cuando.fecha);
    fmt::format_to(std::back_inserter(texto), ";{:02}:{:02}", fila.cuando.segundo / 3600,
                   fila.cuando.segundo % 3600 / 60);
    for (const std::string& c : fila.celdas) {
      texto += ';';
      texto += campo_csv(c);
    }
    texto += "\r\n";
  }
  return texto;
}

std::string nombre_csv(Fecha hoy) {
  std::string nombre = "tarvelo-";
  escribir_fecha_iso(nombre, hoy);
  return nombre + ".csv";
}

ResultadoDatos<std::filesystem::path> escribir_csv(const std::filesystem::path& carpeta,
                                                   const Libro& libro, Fecha hoy) {
  std::filesystem::path ruta = carpeta / nombre_csv(hoy);
  // The file is its own temporary: written in place, so no other file is left in the user's folder.
  if (auto fallo = escribir_durable(ruta, ruta, armar_csv(libro)))
    return ErrorDatos(fmt::format("No se pudo exportar ({}). Si está abierto en Excel, cerralo", fallo->texto()));
  return ruta;
}

}  // namespace tarvelo
