/*
 * Builds a first-start book, names records and income kinds, and checks how many identifiers the
 * shared counter still has room for.
 */
#include "modelo/libro.hpp"

#include <limits>

#include <fmt/format.h>

namespace tarvelo {

Libro libro_nuevo() {
  Libro l;
  l.version = 2;
  // The two cash accounts take identifiers 1 and 2, so the first `nuevo_id` gives 3.
  l.ultimo_id = 2;
  l.nombre_ella = "Ella";
  l.nombre_yo = "Yo";
  l.cuentas = {
      Cuenta{1, "Efectivo", TipoCuenta::Efectivo, Persona::Ella},
      Cuenta{2, "Efectivo", TipoCuenta::Efectivo, Persona::Yo},
  };
  return l;
}

std::string fmt_registro(const Registro& r) {
  // Indexed by `Registro::Tipo`, so this list must keep the enum's order.
  static constexpr const char* nombres[] = {"Gasto", "Ingreso", "Ajuste", "Pago", "Deuda", "Pase", "Cuenta"};
  return fmt::format("{}({})", nombres[static_cast<int>(r.tipo)], r.id);
}

Resultado<Nada> validar_ids_libres(const Libro& libro, std::uint64_t cuantos) {
  // Comparing the room left, rather than adding `cuantos` to `ultimo_id`, cannot overflow; with
  // the counter at its top, any `cuantos` above 0 is refused.
  if (std::numeric_limits<Id>::max() - libro.ultimo_id < cuantos) return Rechazo{mensaje_sin_ids};
  return Nada{};
}

const char* nombre_de_ingreso(TipoIngreso tipo) {
  switch (tipo) {
    case TipoIngreso::Sueldo: return "Sueldo";
    case TipoIngreso::Otro: return "Otro ingreso";
    case TipoIngreso::SaldoInicial: return "Ya tenía";
  }
  // Reached only for a value outside the enum.
  return "";
}

const std::string& nombre_de_persona(const Libro& libro, Persona p) {
  return p == Persona::Ella ? libro.nombre_ella : libro.nombre_yo;
}

}  // namespace tarvelo
