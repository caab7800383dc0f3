#pragma once
// The card of one debt: header, status, amount, "Pagar", delete, the place of the payment
// form, and one row per payment. Every line is one line high whatever its text (long texts
// end in "…"), so a card's height follows from its shape alone and a long list can be laid
// out without building it.

#include <vector>

#include <QFrame>
#include <QLabel>

#include "ui/deudas/deudas_logica.hpp"
#include "ui/piezas/estilo.hpp"

class QBoxLayout;
class QVBoxLayout;

namespace tarvelo {

class TarveloApp;
class Pulsable;

// One line of text, cut with "…" to the width it gets, in its own colour when given one
// (the window's stylesheet would otherwise colour every label alike).
class LineaRecortada : public QLabel {
 public:
  explicit LineaRecortada(const QString& texto, const char* clase);
  // The last `caracteres` of the text are never cut: what is cut is what comes before them.
  void guardar_cola(int caracteres) { cola_ = caracteres; }
  QSize minimumSizeHint() const override;
  // The text as drawn at the current width; when cut, the whole text is the tooltip.
  QString visible() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int cola_ = 0;
};

class TarjetaDeDeuda : public QFrame {
 public:
  TarjetaDeDeuda(TarveloApp& app, const VistaDeDeuda& vista, int alto_de_fila);
  const VistaDeDeuda& vista() const { return vista_; }

  // `form` goes under the header (null: none); "Pagar" shows only without it and only on a
  // pending debt.
  void poner_form_pago(QWidget* form);

 private:
  VistaDeDeuda vista_;
  QVBoxLayout* columna_;
  Pulsable* pagar_ = nullptr;
  QWidget* form_ = nullptr;
};

// The card of one debt as `vista` reads; its payment rows are `alto_de_fila` high.
TarjetaDeDeuda* tarjeta_de_deuda(TarveloApp& app, const VistaDeDeuda& vista, int alto_de_fila);

// One row per payment, in stored order, each with its delete button, added to `columna`.
void filas_de_pagos(TarveloApp& app, const std::vector<VistaDePago>& pagos, int alto_de_fila, QBoxLayout* columna);

// Hides `w`; when it holds the keyboard focus the focus is dropped rather than handed on,
// so that the page does not scroll to the next input.
void ocultar_sin_mover_la_vista(QWidget* w);

}  // namespace tarvelo
