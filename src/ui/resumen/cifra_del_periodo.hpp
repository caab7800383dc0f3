#pragma once
// One figure card of the summary: a coloured dot with its label, and the amount below.

#include <QFrame>
#include <QLabel>

#include "base/tipos.hpp"
#include "ui/piezas/estilo.hpp"

namespace tarvelo {

// Takes an equal share of its row's width with its siblings.
class CifraDelPeriodo : public QFrame {
  Q_OBJECT

 public:
  CifraDelPeriodo(estilo::Rgb color, const QString& etiqueta, Monto monto);
  void mostrar(const QString& etiqueta, Monto monto);

  QLabel* etiqueta;
  QLabel* monto;
};

}  // namespace tarvelo
