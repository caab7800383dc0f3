#pragma once
// The part rows of the entry form as drawn: each row's source chooser and amount line.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/anotar/form_gasto.hpp"
#include "ui/piezas/item_elegir.hpp"

class QLineEdit;
class QVBoxLayout;

namespace tarvelo {

class TarveloApp;
class FilaDeParte;

// Every account of the book, cards included, in book order, then borrowed money.
std::vector<ItemElegir<Origen>> items_de_donde(const Libro& libro);

// The rows of `form_gasto`, in row order. A row's widgets live as long as its amount input,
// so typing, focus and caret are never disturbed by a refresh; a refresh renumbers the rows
// and rebuilds a row's chips only when the accounts changed.
class FilasDePartes : public QWidget {
 public:
  explicit FilasDePartes(TarveloApp& app, QWidget* padre = nullptr);
  void mostrar();

 private:
  TarveloApp& app_;
  QVBoxLayout* columna_;
  std::unordered_map<QLineEdit*, FilaDeParte*> filas_;
};


}  // namespace tarvelo
