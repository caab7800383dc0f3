#pragma once
// The four small forms of "Plata": the account form, incomes, transfers and the cash count.

#include <cstdint>
#include <optional>

#include <QLineEdit>

#include "modelo/libro.hpp"

namespace tarvelo {

class TarveloApp;

enum class ModoCuenta : std::uint8_t { Nueva = 0, Editar = 1 };

struct FormPlata {
  std::optional<Id> cuenta_ingreso;
  std::optional<Id> cuenta_contar;
  std::optional<Id> pase_de;
  std::optional<Id> pase_a;
  ModoCuenta modo_cuenta = ModoCuenta::Nueva;
  Id cuenta_editada = 0;  // meaningful in edit mode only
  QLineEdit* campo_monto_ingreso = nullptr;
  QLineEdit* campo_nota = nullptr;
  QLineEdit* campo_fecha_ingreso = nullptr;
  QLineEdit* campo_contado = nullptr;
  QLineEdit* campo_monto_pase = nullptr;
  QLineEdit* campo_nombre_cuenta = nullptr;
  bool form_cuenta_abierto = false;
  Persona dueno_form = Persona::Yo;
  TipoIngreso tipo_ingreso_form = TipoIngreso::Sueldo;
  TipoCuenta tipo_cuenta_form = TipoCuenta::Billetera;
};

// Enter runs, by input: the count → `cuadrar_plata`, the transfer → `pasar_plata`, the
// account name → `guardar_cuenta`, the income's three inputs → `anotar_ingreso`.
FormPlata crear_form_plata(TarveloApp& app);

// After an account is deleted: the account form closes, since it may have been editing it.
void olvidar_cuenta(FormPlata& form);

}  // namespace tarvelo
