/*
 * Answers questions about a JSON tree already parsed into Datos: each ValorJson is an index into
 * the flat node array, and its Clase decides how the node's dato and length are read. Integers too
 * large for a node are read again from the text by leer_entero on each request, so
 * entero_sin_signo, entero_con_signo and numero_escrito agree on what fits. Containers are walked
 * by jumping from a node to the index just past everything it holds.
 */
#include "almacen/arbol_json.hpp"

#include <limits>

namespace tarvelo {

using detalle_json::Clase;
using detalle_json::Datos;

namespace {

struct EnteroEscrito {
  std::uint64_t magnitud = 0;
  bool negativo = false;
  bool desborda = false;  // the magnitude needs more than 64 bits
};

// An integer the parser has already checked: an optional minus sign and digits.
EnteroEscrito leer_entero(std::string_view escrito) {
  EnteroEscrito e;
  e.negativo = escrito.starts_with('-');
  for (const char c : escrito.substr(e.negativo ? 1 : 0)) {
    const auto cifra = static_cast<std::uint64_t>(c - '0');
    // Tests magnitud*10+cifra > 2^64-1 without overflowing: with magnitud 1844674407370955161 and
    // cifra 6, (max-6)/10 is 1844674407370955160, so desborda is set; the magnitude may then wrap,
    // but callers check desborda first.
    if (e.magnitud > (std::numeric_limits<std::uint64_t>::max() - cifra) / 10) e.desborda = true;
    e.magnitud = e.magnitud * 10 + cifra;
  }
  return e;
}

}  // namespace

// Used only when the node's length field holds the saturated marker; the real length is looked up
// under this node's index.
std::uint32_t ValorJson::largo_aparte() const { return datos_->largos.at(indice_); }

std::string_view ValorJson::en_el_texto() const { return std::string_view(datos_->texto).substr(dato(), largo()); }

TipoJson ValorJson::tipo() const {
  switch (clase()) {
    case Clase::Nulo: return TipoJson::Nulo;
    case Clase::Falso: return TipoJson::Falso;
    case Clase::Verdadero: return TipoJson::Verdadero;
    case Clase::Positivo:
    case Clase::Negativo:
    case Clase::Escrito: return TipoJson::Entero;
    case Clase::Decimal: return TipoJson::Numero;
    case Clase::Texto:
    case Clase::Decodificado: return TipoJson::Texto;
    case Clase::Arreglo: return TipoJson::Arreglo;
    case Clase::Objeto: break;
  }
  return TipoJson::Objeto;
}

std::optional<std::uint64_t> ValorJson::entero_sin_signo() const {
  const Clase c = clase();
  if (c == Clase::Positivo) return dato();
  if (c != Clase::Escrito) return std::nullopt;
  const EnteroEscrito e = leer_entero(en_el_texto());
  if (e.negativo || e.desborda) return std::nullopt;
  return e.magnitud;
}

std::optional<std::int64_t> ValorJson::entero_con_signo() const {
  const Clase c = clase();
  if (c == Clase::Positivo) return std::int64_t{dato()};
  // dato is below 2^32 here, so negating it in 64 bits cannot overflow.
  if (c == Clase::Negativo) return -std::int64_t{dato()};
  if (c != Clase::Escrito) return std::nullopt;
  const EnteroEscrito e = leer_entero(en_el_texto());
  if (e.desborda) return std::nullopt;
  if (!e.negativo && e.magnitud <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return static_cast<std::int64_t>(e.magnitud);
  }
  // "-9223372036854775808" has magnitude 2^63; 0 - 2^63 wraps to 2^63, which casts to the int64
  // minimum.
  if (e.negativo && e.magnitud <= std::uint64_t{1} << 63) return static_cast<std::int64_t>(0 - e.magnitud);
  return std::nullopt;
}

std::string_view ValorJson::numero_escrito() const {
  const Clase c = clase();
  if (c == Clase::Decimal) return en_el_texto();
  if (c != Clase::Escrito) return {};
  // Only an integer that neither 64-bit type holds.
  const EnteroEscrito e = leer_entero(en_el_texto());
  // Matches the two readers above: a positive value fits the unsigned one up to 2^64-1, a negative
  // one fits the signed one down to -2^63.
  const bool cabe = !e.desborda && (!e.negativo || e.magnitud <= std::uint64_t{1} << 63);
  return cabe ? std::string_view() : en_el_texto();
}

std::size_t ValorJson::cantidad() const {
  const Clase c = clase();
  return c == Clase::Arreglo || c == Clase::Objeto ? largo() : 0;
}

ValorJson::Elementos ValorJson::elementos() const {
  const ValorJson fin = siguiente();
  // For anything but an array both ends are the same node, so the loop runs zero times.
  return {es_arreglo() ? ValorJson{datos_, indice_ + 1} : fin, fin};
}

ValorJson::Miembros ValorJson::miembros() const {
  const ValorJson fin = siguiente();
  return {es_objeto() ? ValorJson{datos_, indice_ + 1} : fin, fin};
}

ValorJson::Miembro ValorJson::Miembros::iterator::operator*() const {
  // Each key node is followed directly by its value node.
  return {clave_.texto(), ValorJson{clave_.datos_, clave_.indice_ + 1}};
}

std::optional<ValorJson> ValorJson::miembro(std::string_view clave) const {
  std::optional<ValorJson> hallado;
  // Scans every member without stopping early, so a repeated key yields its last value.
  for (auto [k, v] : miembros()) {
    if (k == clave) hallado = v;
  }
  return hallado;
}

ArbolJson::ArbolJson(std::unique_ptr<Datos> d) : datos_(std::move(d)) {}
ArbolJson::ArbolJson(ArbolJson&&) noexcept = default;
ArbolJson& ArbolJson::operator=(ArbolJson&&) noexcept = default;
ArbolJson::~ArbolJson() = default;

// The parser's first node, index 0, is the document's top value.
ValorJson ArbolJson::raiz() const { return {datos_.get(), 0}; }
}  // namespace tarvelo
