#pragma once
// The summary's chart card: one column per day of the period, each bar scaled to the largest day.

#include <utility>
#include <vector>

#include <QFrame>
#include <QLabel>

#include "modelo/resumen.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/shell/estado.hpp"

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

// Holds a column for each day of the longest period shown so far; a refresh shows the days of
// the period given.
// Column i carries the ids "monto-dia-{i}", "barra-{i}" and "dia-{i}".
class GraficoDelPeriodo : public QFrame {
  Q_OBJECT

 public:
  GraficoDelPeriodo();
  void mostrar(const ResumenPeriodo& resumen, Periodo periodo, Fecha hoy);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  struct Columna {
    QWidget* caja;
    QWidget* hueco;  // keeps the amount's line in the column
    QLabel* monto;   // laid over the hueco, as wide as its text
    BarraDelDia* barra;
    QLabel* rotulo;
  };
  void agregar_columna();
  // Where an amount `tinta` px wide lies across the chart over the column centred at `centro`: {x, width}.
  std::pair<int, int> lugar_del_monto(int centro, int ancho_columna, int tinta) const;
  // The line of each column's amount at `letra` px, counted from the bottom: the first line
  // on which it clears the amounts before it there; and how many lines that takes.
  std::vector<int> lineas_a(int letra, int& cuantas) const;
  void colocar_monto(std::size_t i);
  void ajustar_letra();

  // The amounts' lines: more than one when even the smallest size runs into neighbours.
  int lineas_ = 1;
  std::vector<int> linea_de_;  // by column
  int alto_de_linea_ = 0;
  int letra_ = 12;  // the amounts' size in px: smaller when neighbours would run into each other
  QWidget* fila_de_columnas_;
  QHBoxLayout* fila_;
  std::vector<Columna> columnas_;
};

}  // namespace tarvelo
