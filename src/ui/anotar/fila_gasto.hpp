#pragma once
// The row of one purchase, with its edit and delete buttons, as "Anotar" and "Resumen" list them.

#include <vector>

#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/anotar/anotar_logica.hpp"
#include "ui/piezas/aislado.hpp"

namespace tarvelo {

class TarveloApp;

QWidget* fila_de_gasto(TarveloApp& app, const VistaDeGasto& vista);

// The rows of a list of purchases, in the given order: a column that builds a row only for a
// purchase whose row would read differently, so that a refresh costs widgets only for what
// changed. It places its rows itself and keeps each row's height for the width it was
// measured at, so a change elsewhere on the page (a keystroke's total) never measures the
// rows again: its cost does not grow with the rows listed.
class ListaDeGastos : public PilaDeFilas {
 public:
  explicit ListaDeGastos(TarveloApp& app, QWidget* padre = nullptr);
  void mostrar(const std::vector<const Gasto*>& gastos);

  // The row of purchase `id`, or null.
  QWidget* fila(Id id) const;
  // The rows shown, in order, each placed in the list as it is drawn.
  std::size_t cuantas() const { return mostradas_.size(); }
  QRect lugar_de(std::size_t i) const { return mostradas_[i].widget->geometry(); }

 private:
  struct Fila {
    VistaDeGasto vista;
    QWidget* widget;
  };
  TarveloApp& app_;
  std::vector<Fila> mostradas_;
};

}  // namespace tarvelo
