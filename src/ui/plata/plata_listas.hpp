#pragma once
// The lists of "Plata" as drawn: a person's column with their accounts, and the movement
// rows. Each builds widgets only for what reads differently from the last drawing.

#include <vector>

#include <QFrame>
#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/piezas/aislado.hpp"
#include "ui/plata/plata_logica.hpp"

class QLabel;
class QVBoxLayout;

namespace tarvelo {

class TarveloApp;

// One account row: the stored name, "tarjeta" for a card, its figure and the pencil "cuenta-{id}".
QWidget* tarjeta_de_cuenta(TarveloApp& app, const VistaDeCuenta& cuenta);

// The card of one person: dot and name, the total, then one row per account.
class ColumnaDePersona : public QFrame {
 public:
  ColumnaDePersona(TarveloApp& app, Persona persona);
  void mostrar(const VistaDePersona& vista);

 private:
  TarveloApp& app_;
  QLabel* nombre_;
  QLabel* total_;
  QVBoxLayout* filas_;
  std::vector<VistaDeCuenta> mostradas_;
  std::vector<QWidget*> widgets_;
};

// One movement: dot, what and when, the amount, and its delete button.
QWidget* fila_de_movimiento(TarveloApp& app, const FilaMovimiento& fila);

// The movement rows in the given order; a row whose reading did not change is kept. The
// rows are stacked by hand and the list remembers its height for each width: the page is
// laid out again on every chooser click, and the scroll area asks at two widths (with and
// without its bar), which would otherwise re-shape every wrapped label of sixty rows.
class ListaDeMovimientos : public PilaDeFilas {
 public:
  explicit ListaDeMovimientos(TarveloApp& app, QWidget* padre = nullptr);
  void mostrar(std::vector<FilaMovimiento> filas);

 private:
  struct Fila {
    FilaMovimiento vista;
    QWidget* widget;
  };
  TarveloApp& app_;
  std::vector<Fila> mostradas_;
};

}  // namespace tarvelo
