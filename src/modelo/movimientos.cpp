/*
 * Records incomes and transfers between accounts that can hold money, and turns a cash count into
 * an adjustment or an initial balance. Each function checks the accounts, then the amount, then
 * room for identifiers, and changes the book only after every check passes.
 */
#include "modelo/movimientos.hpp"

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "texto/texto.hpp"
#include "modelo/cuentas.hpp"

namespace tarvelo {

Resultado<Nada> registrar_ingreso(Libro& libro, FechaHora fecha, Id cuenta, TipoIngreso tipo, Monto monto,
                                  std::string_view nota) {
  if (auto valida = validar_cuenta_con_plata(libro, cuenta); !valida) return valida;
  // Refuses 0 and negative amounts alike.
  if (monto < 1) return Rechazo{"Poné cuánta plata entró"};
  if (auto libres = validar_ids_libres(libro, 1); !libres) return libres;
  libro.ingresos.push_back(Ingreso{nuevo_id(libro), fecha, cuenta, tipo, monto, recortar(nota)});
  return Nada{};
}

Resultado<Nada> registrar_pase(Libro& libro, FechaHora fecha, Id de, Id a, Monto monto) {
  if (auto valida = validar_cuenta_con_plata(libro, de); !valida) return valida;
  if (auto valida = validar_cuenta_con_plata(libro, a); !valida) return valida;
  // This comes after both account checks, so a missing account gets its own message first.
  if (de == a) return Rechazo{"Elegí dos cuentas distintas"};
  if (monto < 1) return Rechazo{"Poné cuánta plata pasaste"};
  if (auto libres = validar_ids_libres(libro, 1); !libres) return libres;
  libro.pases.push_back(Pase{nuevo_id(libro), fecha, de, a, monto});
  return Nada{};
}

Resultado<std::string> contar_plata(Libro& libro, FechaHora fecha, Id cuenta, Monto contado) {
  if (auto valida = validar_cuenta_con_plata(libro, cuenta); !valida) return Rechazo{valida.error()};
  const Monto saldo = saldo_cuenta(libro, cuenta);
  // An exact count writes nothing and takes no identifier, so the counter is checked only after
  // this.
  if (contado == saldo) return std::string{"Cuadra justo, no falta nada"};
  if (auto libres = validar_ids_libres(libro, 1); !libres) return Rechazo{libres.error()};

  // Example: balance 1000 and 800 counted give −200, a loss adjustment shown as "Faltan 200".
  const Monto diferencia = restar(contado, saldo);
  if (diferencia < 0) {
    libro.ajustes.push_back(Ajuste{nuevo_id(libro), fecha, cuenta, diferencia});
    return fmt::format("Faltan {}: quedó como plata perdida", formatear_monto(negar(diferencia)));
  }
  // Transfers in do not count here: an account fed only by them gets its initial balance.
  if (tuvo_plata_propia(libro, cuenta)) {
    libro.ajustes.push_back(Ajuste{nuevo_id(libro), fecha, cuenta, diferencia});
    return fmt::format("Sobran {}: saldo corregido", formatear_monto(diferencia));
  }
  // Example: an account never funded, balance 0, with 500 counted gets a 500 `SaldoInicial`
  // income. `registrar_ingreso` checks again and takes the identifier.
  if (auto inicial = registrar_ingreso(libro, fecha, cuenta, TipoIngreso::SaldoInicial, diferencia, "");
      !inicial)
    return Rechazo{inicial.error()};
  return fmt::format("Saldo inicial anotado: ahora hay {}", formatear_monto(contado));
}

}  // namespace tarvelo
