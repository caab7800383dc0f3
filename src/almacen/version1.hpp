#pragma once
// The first layout of the data document, which had no accounts, and its conversion into
// a current book with one cash account per person.

#include <optional>
#include <string>
#include <vector>

#include "almacen/arbol_json.hpp"
#include "almacen/error.hpp"
#include "modelo/libro.hpp"

namespace tarvelo {

struct GastoV1 {
  Id id = 0;
  FechaHora fecha;
  std::string detalle;
  std::string lugar;
  Monto de_ella = 0;
  Monto mio = 0;
  Monto prestado = 0;
  friend bool operator==(const GastoV1&, const GastoV1&) = default;
};

struct IngresoV1 {
  Id id = 0;
  FechaHora fecha;
  Persona persona = Persona::Ella;
  TipoIngreso tipo = TipoIngreso::Sueldo;
  Monto monto = 0;
  std::string nota;
  friend bool operator==(const IngresoV1&, const IngresoV1&) = default;
};

struct PagoV1 {
  Id id = 0;
  FechaHora fecha;
  Monto monto = 0;
  Persona de = Persona::Ella;
  friend bool operator==(const PagoV1&, const PagoV1&) = default;
};

struct DeudaV1 {
  Id id = 0;
  FechaHora fecha;
  std::string acreedor;
  std::string motivo;
  Monto monto = 0;
  std::optional<Fecha> vence;
  std::optional<Id> gasto_id;
  std::optional<Persona> entro_a;
  std::vector<PagoV1> pagos;
  friend bool operator==(const DeudaV1&, const DeudaV1&) = default;
};

struct AjusteV1 {
  Id id = 0;
  FechaHora fecha;
  Persona persona = Persona::Ella;
  Monto monto = 0;
  friend bool operator==(const AjusteV1&, const AjusteV1&) = default;
};

struct V1 {
  Id ultimo_id = 0;
  std::string nombre_ella = "Ella";
  std::string nombre_yo = "Yo";
  std::vector<GastoV1> gastos;
  std::vector<IngresoV1> ingresos;
  std::vector<DeudaV1> deudas;
  std::vector<AjusteV1> ajustes;
  friend bool operator==(const V1&, const V1&) = default;
};

// The top level as an object, or as an array of at most 7 values in key order.
ResultadoDatos<V1> leer_v1(ValorJson objeto);
ResultadoDatos<V1> leer_v1_posicional(ValorJson arreglo);

// Ella's cash account gets ultimo_id + 1 and Yo's ultimo_id + 2. A document whose
// ultimo_id leaves no room for them (2^64 - 2 or more) is refused rather than wrapped.
ResultadoDatos<Libro> migrar_v1(V1 v1);

// What the opening calls for a document that is not version 2: reads the top-level value
// by its kind (object or array; anything else expects "struct V1") and converts it.
ResultadoDatos<Libro> leer_documento_v1(ValorJson raiz);

}  // namespace tarvelo
