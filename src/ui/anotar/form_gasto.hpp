#pragma once
// The entry form of "Anotar": the purchase being edited, its part rows and its inputs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QLineEdit>

#include "modelo/libro.hpp"

namespace tarvelo {

class TarveloApp;

// Where one part's money came from: an account, or borrowed money.
struct Origen {
  enum class Tipo : std::uint8_t { Cuenta, Prestada };
  Tipo tipo = Tipo::Cuenta;
  Id cuenta = 0;  // only for Cuenta

  static Origen de_cuenta(Id id) { return {Tipo::Cuenta, id}; }
  static Origen prestada() { return {Tipo::Prestada, 0}; }
  friend bool operator==(const Origen& a, const Origen& b) {
    return a.tipo == b.tipo && (a.tipo == Tipo::Prestada || a.cuenta == b.cuenta);
  }
};

// "Cuenta(7)" or "Prestada", for element ids.
std::string fmt_origen(const Origen& o);

struct ParteForm {
  Origen origen;
  QLineEdit* campo_monto = nullptr;  // placeholder "0"
};

struct FormGasto {
  std::optional<Id> editando;
  std::vector<ParteForm> renglones;  // never empty
  QLineEdit* campo_detalle = nullptr;
  QLineEdit* campo_lugar = nullptr;
  QLineEdit* campo_cuotas = nullptr;
  QLineEdit* campo_quien_presto = nullptr;
  QLineEdit* campo_vence = nullptr;
  QLineEdit* campo_fecha = nullptr;
  QLineEdit* campo_hora = nullptr;
};

// A part row's amount input: placeholder "0", Enter runs `anotar_gasto`.
QLineEdit* crear_campo_de_parte(TarveloApp& app);

// One row on `inicial`; every input empty, Enter in any of them runs `anotar_gasto`.
FormGasto crear_form_gasto(TarveloApp& app, Origen inicial);

// After an account is deleted: the rows that took from it take from `en_su_lugar`.
void olvidar_cuenta(FormGasto& form, Id borrada, Id en_su_lugar);

}  // namespace tarvelo
