/*
 * Lays out the page's single payment form. It holds the amount input from
 * `app.form_deuda.campo_pago`, an account chooser whose pick goes to `elegir_sale_de`, and the
 * confirm and cancel buttons. `mostrar` has to run after the book or `sale_de` changes, so the
 * chooser shows the current accounts and the current pick.
 */
#include "ui/deudas/form_pago.hpp"

#include <QBoxLayout>

#include "ui/deudas/deudas_acciones.hpp"
#include "ui/deudas/deudas_logica.hpp"
#include "ui/piezas/elegir_vivo.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

using estilo::rem;

FormPago::FormPago(TarveloApp& app) : app_(app) {
  setObjectName(QStringLiteral("form-pago"));
  columna_ = columna(this, rem(0.5));
  auto* arriba = new QWidget;
  auto* la = fila(arriba, rem(0.5));
  QFrame* monto = entrada_monto(app.form_deuda.campo_pago);
  // The width is kept between 120 and 180, so the amount input neither stretches the row nor gets
  // squeezed.
  monto->setMaximumWidth(180);
  monto->setMinimumWidth(120);
  la->addWidget(monto, 1);
  QLabel* sale = leyenda(QStringLiteral("sale de"));
  sale->setWordWrap(false);
  la->addWidget(sale);
  la->addStretch(1);
  columna_->addWidget(arriba);
  cuentas_ = new ElegirCuentaVivo(app.libro, QStringLiteral("sale de"), QStringLiteral("pago"), app.al_elegir(elegir_sale_de));
  columna_->addWidget(cuentas_);

  auto* botones = new QWidget;
  auto* lb = fila(botones, rem(0.5));
  Pulsable* confirmar = boton_principal(QStringLiteral("confirmar-pago"), QStringLiteral("Confirmar pago"));
  QObject::connect(confirmar, &Pulsable::pulsado, &app, [&app] { confirmar_pago(app); });
  Pulsable* cancelar = boton_secundario(QStringLiteral("cancelar-pago"), QStringLiteral("Cancelar"));
  QObject::connect(cancelar, &Pulsable::pulsado, &app, [&app] { cancelar_pago(app); });
  lb->addWidget(confirmar);
  lb->addWidget(cancelar);
  lb->addStretch(1);
  columna_->addWidget(botones);
}

void FormPago::mostrar() {
  const Libro& libro = app_.libro;
  // The selection is `cuenta_elegida` for `sale_de`, which keeps its value from one debt to the
  // next.
  cuentas_->mostrar(NombresDeCuentas(libro), cuenta_elegida(libro, app_.form_deuda.sale_de));
}

}  // namespace tarvelo
