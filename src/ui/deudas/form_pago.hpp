#pragma once
// The payment form that a debt card opens: the amount, the paying account and the two
// buttons. One for the page, moved into the card of the debt being paid.

#include <QWidget>

#include "modelo/libro.hpp"

class QVBoxLayout;

namespace tarvelo {

class TarveloApp;
class ElegirCuentaVivo;

class FormPago : public QWidget {
 public:
  explicit FormPago(TarveloApp& app);
  // The chooser follows the accounts and shows the account that pays now.
  void mostrar();

 private:
  TarveloApp& app_;
  QVBoxLayout* columna_;
  ElegirCuentaVivo* cuentas_;
};

}  // namespace tarvelo
