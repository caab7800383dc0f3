#pragma once
// The summary's chart card: one column per day of the period, each bar scaled to the largest day.

#include <vector>

#include <QFrame>
#include <QLabel>

#include "modelo/resumen.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/shell/app.hpp"

class QHBoxLayout;

namespace tarvelo {

// A bar of the chart: the column's whole width but at most 34 px, rounded, at a fixed height.
class BarraDelDia : public QWidget {
  Q_OBJECT

 public:
  BarraDelDia();
  void poner(int alto, estilo::Rgb color);
  int alto() const { return height(); }
  estilo::Rgb color() const { return color_; }
  int ancho_pintado() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  estilo::Rgb color_ = 0;
};

// Built once with room for the longest month; a refresh shows the days of the period given.
// Column i carries the ids "monto-dia-{i}", "barra-{i}" and "dia-{i}".
class GraficoDelPeriodo : public QFrame {
  Q_OBJECT

 public:
  GraficoDelPeriodo();
  void mostrar(const ResumenPeriodo& resumen, Periodo periodo, Fecha hoy);

 private:
  struct Columna {
    QWidget* caja;
    QLabel* monto;
    BarraDelDia* barra;
    QLabel* rotulo;
  };
  QHBoxLayout* fila_;
  std::vector<Columna> columnas_;
};

}  // namespace tarvelo
