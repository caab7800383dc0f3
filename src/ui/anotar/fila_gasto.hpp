#pragma once
// The row of one purchase, with its edit and delete buttons, as "Anotar" and "Resumen" list them.

#include <optional>
#include <vector>

#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/anotar/anotar_logica.hpp"
#include "ui/piezas/lista.hpp"

namespace tarvelo {

class TarveloApp;

// The id of a purchase row's edit button: "editar-12".
QString id_de_editar(Id gasto);

QWidget* fila_de_gasto(TarveloApp& app, const VistaDeGasto& vista);

// A list's purchases, in the given order, for a `ListaDeFilas`: rows are built from the
// book when they come near the screen; until then a row is taken to be as tall as a
// one-line row with one line of pills at that width, which most rows are.
class FilasDeGastos : public FilasDeLista {
 public:
  // `lista` styles the sample row that the height is measured on.
  FilasDeGastos(TarveloApp& app, QWidget* lista);
  // Purchases of the book, in list order.
  void poner(const std::vector<const Gasto*>& gastos);

  std::size_t cuantas() const override { return gastos_.size(); }
  std::uint64_t clave(std::size_t i) const override { return gastos_[i].id; }
  int alto(std::size_t i, int ancho) override;
  QWidget* construir(std::size_t i) override;
  bool igual(std::size_t i, QWidget* fila) override;
  QString nombre(std::size_t i) const override;
  bool contiene(std::size_t i, const QString& id) const override;

 private:
  struct Referencia {
    std::size_t indice;  // in the book's purchases when listed
    Id id;
  };
  // The purchase of row i while the book is the one listed; null once it changed.
  const Gasto* gasto(std::size_t i) const;
  std::optional<VistaDeGasto> vista(std::size_t i) const;

  TarveloApp& app_;
  QWidget* lista_;
  std::vector<Referencia> gastos_;
  QWidget* muestra_ = nullptr;
};

}  // namespace tarvelo
