#include "almacen/arbol_json.hpp"

#include <limits>

namespace tarvelo {

using detalle_json::Clase;
using detalle_json::Datos;
using detalle_json::Nodo;

const Nodo& ValorJson::nodo() const { return datos_->nodos[indice_]; }

ValorJson ValorJson::siguiente() const {
  const Nodo& n = nodo();
  const bool contenedor = n.clase == Clase::Arreglo || n.clase == Clase::Objeto;
  return {datos_, contenedor ? static_cast<std::uint32_t>(n.dato) : indice_ + 1};
}

TipoJson ValorJson::tipo() const {
  switch (nodo().clase) {
    case Clase::Nulo: return TipoJson::Nulo;
    case Clase::Falso: return TipoJson::Falso;
    case Clase::Verdadero: return TipoJson::Verdadero;
    case Clase::Positivo:
    case Clase::Negativo:
    case Clase::EnteroGrande: return TipoJson::Entero;
    case Clase::Decimal: return TipoJson::Numero;
    case Clase::Texto:
    case Clase::Decodificado: return TipoJson::Texto;
    case Clase::Arreglo: return TipoJson::Arreglo;
    case Clase::Objeto: break;
  }
  return TipoJson::Objeto;
}

std::optional<std::uint64_t> ValorJson::entero_sin_signo() const {
  if (nodo().clase == Clase::Positivo) return nodo().dato;
  return std::nullopt;
}

std::optional<std::int64_t> ValorJson::entero_con_signo() const {
  const Nodo& n = nodo();
  if (n.clase == Clase::Negativo) return static_cast<std::int64_t>(n.dato);
  if (n.clase == Clase::Positivo && n.dato <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return static_cast<std::int64_t>(n.dato);
  }
  return std::nullopt;
}

std::string_view ValorJson::numero_escrito() const {
  const Nodo& n = nodo();
  if (n.clase == Clase::Decimal || n.clase == Clase::EnteroGrande) {
    return std::string_view(datos_->texto).substr(n.dato, n.largo);
  }
  return {};
}

std::string_view ValorJson::texto() const {
  const Nodo& n = nodo();
  if (n.clase == Clase::Texto) return std::string_view(datos_->texto).substr(n.dato, n.largo);
  if (n.clase == Clase::Decodificado) return std::string_view(datos_->decodificado).substr(n.dato, n.largo);
  return {};
}

std::size_t ValorJson::cantidad() const {
  const Nodo& n = nodo();
  return n.clase == Clase::Arreglo || n.clase == Clase::Objeto ? n.largo : 0;
}

ValorJson::Elementos ValorJson::elementos() const {
  const ValorJson fin = siguiente();
  return {es_arreglo() ? ValorJson{datos_, indice_ + 1} : fin, fin};
}

ValorJson::Miembros ValorJson::miembros() const {
  const ValorJson fin = siguiente();
  return {es_objeto() ? ValorJson{datos_, indice_ + 1} : fin, fin};
}

ValorJson::Miembro ValorJson::Miembros::iterator::operator*() const {
  return {clave_.texto(), ValorJson{clave_.datos_, clave_.indice_ + 1}};
}

std::optional<ValorJson> ValorJson::miembro(std::string_view clave) const {
  std::optional<ValorJson> hallado;
  for (auto [k, v] : miembros()) {
    if (k == clave) hallado = v;
  }
  return hallado;
}

ArbolJson::ArbolJson(std::unique_ptr<Datos> d) : datos_(std::move(d)) {}
ArbolJson::ArbolJson(ArbolJson&&) noexcept = default;
ArbolJson& ArbolJson::operator=(ArbolJson&&) noexcept = default;
ArbolJson::~ArbolJson() = default;

ValorJson ArbolJson::raiz() const { return {datos_.get(), 0}; }
}  // namespace tarvelo
