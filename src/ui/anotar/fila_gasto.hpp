#pragma once
// The row of one purchase, with its edit and delete buttons, as "Anotar" and "Resumen" list them.

#include <vector>

#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/anotar/anotar_logica.hpp"

class QVBoxLayout;

namespace tarvelo {

class TarveloApp;

QWidget* fila_de_gasto(TarveloApp& app, const VistaDeGasto& vista);

// The rows of a list of purchases, in the given order: a column that builds a row only for a purchase whose row would read
// differently, so that a refresh costs widgets only for what changed.
class ListaDeGastos : public QWidget {
 public:
  explicit ListaDeGastos(TarveloApp& app, QWidget* padre = nullptr);
  void mostrar(const std::vector<const Gasto*>& gastos);

 private:
  struct Fila {
    VistaDeGasto vista;
    QWidget* widget;
  };
  TarveloApp& app_;
  QVBoxLayout* filas_;
  std::vector<Fila> mostradas_;
};

}  // namespace tarvelo
