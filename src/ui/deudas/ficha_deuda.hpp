#pragma once
// The card of one debt: header, status, amount, "Pagar", delete, the place of the payment
// form, and one row per payment. Every line is one line high whatever its text (long texts
// end in "…"), so a card's height follows from its shape alone and a long list can be laid
// out without building it.

#include <array>
#include <vector>

#include <QFrame>
#include <QLabel>

#include "ui/deudas/deudas_logica.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/piezas/linea_recortada.hpp"

class QBoxLayout;
class QVBoxLayout;

namespace tarvelo {

class TarveloApp;
class Pulsable;

class FichaDeDeuda : public QFrame {
 public:
  FichaDeDeuda(TarveloApp& app, const VistaDeDeuda& vista, int alto_de_fila);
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

// The element ids of a debt's card, each written once: the card sets them, and the list finds
// the card that holds one without building it.
QString id_de_ficha(Id deuda);         // "deuda-7"
QString id_de_titulo(Id deuda);        // "titulo-7"
QString id_de_subtitulo(Id deuda);     // "subtitulo-7"
QString id_de_estado(Id deuda);        // "estado-7"
QString id_de_lo_que_debe(Id deuda);   // "debe-7"
QString id_de_pagar(Id deuda);         // "pagar-7"
QString id_de_fila_de_pago(Id pago);   // "fila-pago-9"
// The ids above of one card, but its payments' and its delete button's.
std::array<QString, 6> ids_de_ficha(Id deuda);

// The card of one debt as `vista` reads; its payment rows are `alto_de_fila` high.
FichaDeDeuda* ficha_de_deuda(TarveloApp& app, const VistaDeDeuda& vista, int alto_de_fila);

// One row per payment, in stored order, each with its delete button, added to `columna`.
void filas_de_pagos(TarveloApp& app, const std::vector<VistaDePago>& pagos, int alto_de_fila, QBoxLayout* columna);

}  // namespace tarvelo
