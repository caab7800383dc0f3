#pragma once
// The lists of "Plata" as drawn: a person's column with their accounts, and the movement
// rows. Each builds widgets only for what reads differently from the last drawing.

#include <string>
#include <vector>

#include <QFrame>
#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/piezas/lista.hpp"
#include "ui/plata/plata_logica.hpp"

class QLabel;
class QVBoxLayout;

namespace tarvelo {

class TarveloApp;

// One account row of `dueno`'s card: the stored name, "tarjeta" for a card, its figure and
// the pencil "cuenta-{id}".
QWidget* renglon_de_cuenta(TarveloApp& app, const VistaDeCuenta& cuenta, const std::string& dueno);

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
  std::string dueno_mostrado_;
  std::vector<QWidget*> widgets_;
};

// One movement: dot, what and when, the amount, and its delete button.
QWidget* fila_de_movimiento(TarveloApp& app, const FilaMovimiento& fila);

// The movement rows for a `ListaDeFilas`, in the given order. A row not built yet is taken
// to be as tall as a one-line row at that width, which nearly every row is.
class FilasDeMovimientos : public FilasDeLista {
 public:
  // `lista` styles the sample row that the height is measured on.
  FilasDeMovimientos(TarveloApp& app, QWidget* lista);
  void poner(std::vector<FilaMovimiento> filas) { filas_ = std::move(filas); }

  std::size_t cuantas() const override { return filas_.size(); }
  std::uint64_t clave(std::size_t i) const override;
  int alto(std::size_t i, int ancho) override;
  QWidget* construir(std::size_t i) override { return fila_de_movimiento(app_, filas_[i]); }
  bool igual(std::size_t i, QWidget* fila) override;
  QString nombre(std::size_t i) const override;
  bool contiene(std::size_t i, const QString& id) const override;

 private:
  TarveloApp& app_;
  QWidget* lista_;
  std::vector<FilaMovimiento> filas_;
  QWidget* muestra_ = nullptr;
  AltosPorAncho altos_;
};

}  // namespace tarvelo
