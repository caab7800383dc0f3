#pragma once
// The row of one purchase, with its edit and delete buttons, as "Anotar" and "Resumen" list them.

#include <vector>

#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/anotar_logica.hpp"

class QVBoxLayout;

namespace tarvelo {

class TarveloApp;

QWidget* fila_de_gasto(TarveloApp& app, const VistaDeGasto& vista);
QWidget* fila_de_gasto(TarveloApp& app, const Gasto& g);
// One row per purchase, in the given order.
std::vector<QWidget*> filas_de_gastos(TarveloApp& app, const std::vector<const Gasto*>& gastos);

// A column of purchase rows that rebuilds its rows only when what they show changed, so
// that a refresh that changed nothing in the list costs no widgets.
class ListaDeGastos : public QWidget {
 public:
  explicit ListaDeGastos(TarveloApp& app, QWidget* padre = nullptr);
  void mostrar(const std::vector<const Gasto*>& gastos);

 private:
  TarveloApp& app_;
  QVBoxLayout* filas_;
  std::vector<VistaDeGasto> vistas_;
};

}  // namespace tarvelo
