#pragma once
// The book: every record of the household's data, and the one identifier counter.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/resultado.hpp"
#include "base/tipos.hpp"
#include "base/memoria_grande.hpp"

namespace tarvelo {

enum class Persona : std::uint8_t { Ella = 0, Yo = 1 };
enum class TipoCuenta : std::uint8_t { Efectivo = 0, Banco = 1, Billetera = 2, Tarjeta = 3 };
enum class TipoIngreso : std::uint8_t { Sueldo = 0, Otro = 1, SaldoInicial = 2 };

struct Cuenta {
  Id id = 0;
  std::string nombre;
  TipoCuenta tipo = TipoCuenta::Efectivo;
  Persona dueno = Persona::Ella;
  friend bool operator==(const Cuenta&, const Cuenta&) = default;
};

struct Parte {
  Id cuenta = 0;
  Monto monto = 0;
  friend bool operator==(const Parte&, const Parte&) = default;
};

struct Gasto {
  Id id = 0;
  FechaHora fecha;
  std::string detalle;
  std::string lugar;
  std::vector<Parte> salio;
  Monto prestado = 0;
  friend bool operator==(const Gasto&, const Gasto&) = default;
};

struct Ingreso {
  Id id = 0;
  FechaHora fecha;
  Id cuenta = 0;
  TipoIngreso tipo = TipoIngreso::Sueldo;
  Monto monto = 0;
  std::string nota;
  friend bool operator==(const Ingreso&, const Ingreso&) = default;
};

struct Pago {
  Id id = 0;
  FechaHora fecha;
  Monto monto = 0;
  Id de = 0;
  friend bool operator==(const Pago&, const Pago&) = default;
};

struct Deuda {
  Id id = 0;
  FechaHora fecha;
  std::string acreedor;
  std::string motivo;
  Monto monto = 0;
  std::optional<Fecha> vence;
  std::optional<Id> gasto_id;
  std::optional<Id> entro_a;
  std::optional<Id> tarjeta;
  std::uint32_t cuotas = 1;
  std::uint32_t cuotas_previas = 0;
  std::vector<Pago> pagos;
  friend bool operator==(const Deuda&, const Deuda&) = default;
};

struct Ajuste {
  Id id = 0;
  FechaHora fecha;
  Id cuenta = 0;
  Monto monto = 0;
  friend bool operator==(const Ajuste&, const Ajuste&) = default;
};

struct Pase {
  Id id = 0;
  FechaHora fecha;
  Id de = 0;
  Id a = 0;
  Monto monto = 0;
  friend bool operator==(const Pase&, const Pase&) = default;
};

// A kind of record, in the order written. A ten-year book holds megabytes of purchases.
template <class T>
using Registros = std::vector<T, AsignadorGrande<T>>;

struct Libro {
  std::uint32_t version = 2;
  Id ultimo_id = 0;
  std::string nombre_ella;
  std::string nombre_yo;
  Registros<Cuenta> cuentas;
  Registros<Gasto> gastos;
  Registros<Ingreso> ingresos;
  Registros<Deuda> deudas;
  Registros<Ajuste> ajustes;
  Registros<Pase> pases;
  friend bool operator==(const Libro&, const Libro&) = default;
};

// A stored record named by kind and identifier, used to delete it.
struct Registro {
  enum class Tipo : std::uint8_t { Gasto, Ingreso, Ajuste, Pago, Deuda, Pase, Cuenta };
  Tipo tipo = Tipo::Gasto;
  Id id = 0;
  friend bool operator==(const Registro&, const Registro&) = default;
};

// The book of a first start; its values also stand for the keys a stored book lacks.
Libro libro_nuevo();

// "Gasto(12)", "Cuenta(7)".
std::string fmt_registro(const Registro& r);

const std::string& nombre_de_persona(const Libro& libro, Persona p);

// "Sueldo", "Otro ingreso", "Ya tenía": an income's kind as the window and the export say it.
const char* nombre_de_ingreso(TipoIngreso tipo);

// Takes the next identifier from the book's one counter. Rules check first, with
// `validar_ids_libres`, that the counter has room: past its top it would wrap to 0 and
// hand out identifiers that records already hold.
inline Id nuevo_id(Libro& libro) { return ++libro.ultimo_id; }

inline constexpr char mensaje_sin_ids[] =
    "Este libro ya usó todos sus números de registro: no se puede anotar nada nuevo";

// Whether `cuantos` more identifiers can be taken; refused with `mensaje_sin_ids` when not.
Resultado<Nada> validar_ids_libres(const Libro& libro, std::uint64_t cuantos);

}  // namespace tarvelo
