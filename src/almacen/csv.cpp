#include "almacen/csv.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "almacen/fecha_iso.hpp"
#include "dinero/dinero.hpp"
#include "fechas/fechas.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/gastos.hpp"
#include "plataforma/escritura_durable.hpp"
#include "texto/texto.hpp"

namespace tarvelo {
namespace {

// An amount that a spreadsheet with comma decimals reads as a number; empty for zero.
std::string texto_monto(Monto m) {
  std::string t = monto_para_campo(m);
  std::erase(t, '.');
  return t;
}

bool es_digito(char c) { return c >= '0' && c <= '9'; }

// The usual floating-point syntax: [sign] (digits [. digits] | . digits) [e [sign] digits],
// or inf, infinity, nan in any case.
bool es_numero(std::string_view t) {
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  for (std::string_view palabra : {"inf", "infinity", "nan"}) {
    if (iguales_sin_mayusculas_ascii(t, palabra)) return true;
  }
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

// A negative amount as the export writes it: "-" then digits, maybe a comma and more digits.
bool es_monto_con_coma(std::string_view t) {
  auto coma = t.find(',');
  auto son_digitos = [](std::string_view d) { return !d.empty() && std::ranges::all_of(d, es_digito); };
  return t.size() > 1 && t[0] == '-' && son_digitos(t.substr(1, coma == std::string_view::npos ? coma : coma - 1)) &&
         (coma == std::string_view::npos || son_digitos(t.substr(coma + 1)));
}

bool lleva_apostrofo(std::string_view t) {
  if (t.empty()) return false;
  if (t[0] == '=' || t[0] == '+' || t[0] == '@') return true;
  // Amounts begin with "-" too, but any other text that does (say "-1,2+cmd|...") would
  // reach the spreadsheet as a formula, so only whole numbers go without the apostrophe.
  return t[0] == '-' && !es_numero(t) && !es_monto_con_coma(t);
}

// Appends one quoted cell: the text between double quotes, its own quotes doubled, with an
// apostrophe in front when a spreadsheet would otherwise read it as a formula.
void agregar_campo(std::string& salida, std::string_view texto) {
  salida += '"';
  if (lleva_apostrofo(texto)) salida += '\'';
  for (std::size_t desde = 0;;) {
    std::size_t comilla = texto.find('"', desde);
    salida.append(texto.substr(desde, comilla == std::string_view::npos ? comilla : comilla + 1 - desde));
    if (comilla == std::string_view::npos) break;
    salida += '"';
    desde = comilla + 1;
  }
  salida += '"';
}

struct PagoDeDeuda {
  const Deuda* deuda;
  const Pago* pago;
};

// One row before sorting: the moment it is sorted by and the record it comes from.
struct FilaCsv {
  FechaHora cuando;
  std::variant<const Gasto*, const Ingreso*, PagoDeDeuda, const Ajuste*, const Pase*> de;
};

// Every movement in book order: purchases, incomes, each debt's payments, adjustments,
// transfers; then oldest first, rows at the same moment keeping that order.
std::vector<FilaCsv> filas_del_libro(const Libro& libro) {
  std::vector<FilaCsv> filas;
  filas.reserve(libro.gastos.size() + libro.ingresos.size() + libro.ajustes.size() + libro.pases.size());
  for (const Gasto& g : libro.gastos) filas.push_back({g.fecha, &g});
  for (const Ingreso& i : libro.ingresos) filas.push_back({i.fecha, &i});
  for (const Deuda& d : libro.deudas)
    for (const Pago& p : d.pagos) filas.push_back({p.fecha, PagoDeDeuda{&d, &p}});
  for (const Ajuste& a : libro.ajustes) filas.push_back({a.fecha, &a});
  for (const Pase& p : libro.pases) filas.push_back({p.fecha, &p});
  std::ranges::stable_sort(filas, {}, &FilaCsv::cuando);
  return filas;
}

// Writes the cells of each row, from "Movimiento" on, into the file text.
class CeldasCsv {
 public:
  CeldasCsv(const Libro& libro, std::string& salida) : libro_(libro), salida_(salida) {
    for (const Deuda& d : libro.deudas)
      if (d.gasto_id) cuotas_de_gasto_.try_emplace(*d.gasto_id, d.cuotas);
  }

  void operator()(const Gasto* g) {
    // The installments of the first debt that came from the purchase.
    auto it = cuotas_de_gasto_.find(g->id);
    const bool en_cuotas = it != cuotas_de_gasto_.end() && it->second >= 2;
    celdas("Gasto", en_cuotas ? fmt::format("{} ({} cuotas)", g->detalle, it->second) : g->detalle, g->lugar,
           g->salio, g->prestado, total_de_gasto(*g));
  }
  void operator()(const Ingreso* i) {
    celdas(nombre_de_ingreso(i->tipo), i->nota, "", std::array{Parte{i->cuenta, i->monto}}, 0, i->monto);
  }
  void operator()(PagoDeDeuda p) {
    celdas("Pago de deuda", p.deuda->motivo, p.deuda->acreedor, std::array{Parte{p.pago->de, p.pago->monto}}, 0,
           p.pago->monto);
  }
  void operator()(const Ajuste* a) {
    celdas(a->monto >= 0 ? "Sobrante" : "Plata perdida", "", "", std::array{Parte{a->cuenta, a->monto}}, 0,
           a->monto);
  }
  void operator()(const Pase* p) {
    // A transfer has no total: the money stays in the household.
    celdas("Pase", fmt::format("{} a {}", nombre_para_mostrar(libro_, p->de), nombre_para_mostrar(libro_, p->a)), "",
           std::array{Parte{p->de, negar(p->monto)}, Parte{p->a, p->monto}}, 0, 0);
  }

 private:
  // An account column holds the sum of the row's entries that name that account.
  void celdas(std::string_view movimiento, std::string_view detalle, std::string_view donde,
              std::span<const Parte> entradas, Monto prestado, Monto total) {
    for (std::string_view t : {movimiento, detalle, donde}) campo(t);
    for (const Cuenta& c : libro_.cuentas) {
      Monto suma = 0;
      for (const Parte& e : entradas)
        if (e.cuenta == c.id) suma = sumar(suma, e.monto);
      campo(texto_monto(suma));
    }
    campo(texto_monto(prestado));
    campo(texto_monto(total));
  }
  void campo(std::string_view t) {
    salida_ += ';';
    agregar_campo(salida_, t);
  }

  const Libro& libro_;
  std::string& salida_;
  std::unordered_map<Id, std::uint32_t> cuotas_de_gasto_;
};

}  // namespace

std::string campo_csv(std::string_view texto) {
  std::string celda;
  agregar_campo(celda, texto);
  return celda;
}

std::string armar_csv(const Libro& libro) {
  std::string texto = "\xEF\xBB\xBF" "Fecha;Hora;Movimiento;Detalle;Dónde / a quién";
  for (const Cuenta& c : libro.cuentas) {
    texto += ';';
    agregar_campo(texto, fmt::format("{} ({})", c.nombre, nombre_de_persona(libro, c.dueno)));
  }
  texto += ";Prestado;Total\r\n";

  CeldasCsv celdas(libro, texto);
  for (const FilaCsv& fila : filas_del_libro(libro)) {
    texto += fecha_larga(fila.cuando.fecha);
    fmt::format_to(std::back_inserter(texto), FMT_COMPILE(";{:02}:{:02}"), fila.cuando.segundo / 3600,
                   fila.cuando.segundo % 3600 / 60);
    std::visit(celdas, fila.de);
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
  // Written in place, so that no other file is left in the user's folder and a previous
  // export is only ever replaced by the new one.
  if (auto fallo = escribir_en_su_lugar(ruta, armar_csv(libro)))
    return ErrorDatos(fmt::format("No se pudo exportar ({}). Si está abierto en Excel, cerralo", fallo->texto()));
  return ruta;
}

}  // namespace tarvelo
