/*
 * A summary card with a coloured dot, a label and an amount, whose label and amount mostrar
 * rewrites in place.
 */
#include "ui/resumen/cifra_del_periodo.hpp"

#include "dinero/dinero.hpp"
#include "ui/piezas/piezas.hpp"

namespace tarvelo {

using estilo::rem;

CifraDelPeriodo::CifraDelPeriodo(estilo::Rgb color, const QString& texto, Monto cuanto) {
  setProperty("clase", "seccion");
  // Ignored width with stretch 1 lets sibling cards split the row evenly, whatever width their
  // text asks for.
  QSizePolicy p(QSizePolicy::Ignored, QSizePolicy::Preferred);
  p.setHorizontalStretch(1);
  setSizePolicy(p);
  auto* l = columna(this, rem(0.25));
  l->setContentsMargins(rem(0.75), rem(0.75), rem(0.75), rem(0.75));
  auto* arriba = new QWidget;
  auto* la = fila(arriba, rem(0.375));
  etiqueta = leyenda(texto);
  la->addWidget(punto(color));
  la->addWidget(etiqueta, 1);
  l->addWidget(arriba);
  monto = new CifraEntera(QString::fromStdString(formatear_monto(cuanto)));
  monto->setProperty("clase", "titulo");
  l->addWidget(monto);
}

// The dot keeps the colour it was given at construction.
void CifraDelPeriodo::mostrar(const QString& texto, Monto cuanto) {
  etiqueta->setText(texto);
  monto->setText(QString::fromStdString(formatear_monto(cuanto)));
}

}  // namespace tarvelo
