/*
 * Builds the card of one debt from a `VistaDeDeuda` and holds the page's single payment form while
 * that debt is being paid. The constructor lays out a header with the title, the subtitle, an
 * optional installments line and the status, then the amounts, the "Pagar" and delete buttons, and
 * one `FilaDePago` per payment. The card never reads the book, so it shows the view it was built
 * with until the list replaces it. The `id_de_…` functions name each element in one place, so the
 * card that sets an id and the list that searches for it use the same string. `poner_form_pago`
 * moves the shared form into the card and out of it.
 */
#include "ui/deudas/ficha_deuda.hpp"

#include <utility>

#include <QBoxLayout>
#include <QPainter>

#include "ui/deudas/deudas_acciones.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/piezas/linea_recortada.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/aviso.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

// A payment's row: its text and its delete button, behind a 2 px rule on the left.
class FilaDePago : public QWidget {
 public:
  // `alto` comes from outside, so every row has the height the list measured, whatever its text.
  FilaDePago(TarveloApp& app, const VistaDePago& v, int alto) {
    setObjectName(id_de_fila_de_pago(v.id));
    setFixedHeight(alto);
    auto* l = fila(this, rem(0.5));
    // The left margin leaves room for the 2 px rule drawn in `paintEvent`, plus a gap.
    l->setContentsMargins(2 + rem(0.75), 0, 0, 0);
    l->addWidget(new LineaRecortada(q(v.texto), "leyenda"), 1);
    Pulsable* borrar = boton_borrar(app, Registro{Registro::Tipo::Pago, v.id});
    // The delete button is described by the payment's text, so a screen reader says which payment
    // it removes.
    borrar->setAccessibleDescription(q(v.texto));
    l->addWidget(borrar);
  }

 protected:
  // Paints only the rule: a strip 2 px wide that runs the full height of the row.
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(0, 0, 2, height(), estilo::color(estilo::gris_linea)); }
};

}  // namespace

// Each id joins a prefix to the debt's id. The list compares these same strings in `contiene`, so
// changing a prefix here changes what it matches too.
QString id_de_ficha(Id deuda) { return QStringLiteral("deuda-%1").arg(deuda); }
QString id_de_titulo(Id deuda) { return QStringLiteral("titulo-%1").arg(deuda); }
QString id_de_subtitulo(Id deuda) { return QStringLiteral("subtitulo-%1").arg(deuda); }
QString id_de_estado(Id deuda) { return QStringLiteral("estado-%1").arg(deuda); }
QString id_de_lo_que_debe(Id deuda) { return QStringLiteral("debe-%1").arg(deuda); }
QString id_de_pagar(Id deuda) { return QStringLiteral("pagar-%1").arg(deuda); }
QString id_de_fila_de_pago(Id pago) { return QStringLiteral("fila-pago-%1").arg(pago); }

// Six ids: the card, title, subtitle, status, amount and "Pagar". Payment rows and delete buttons
// are matched separately.
std::array<QString, 6> ids_de_ficha(Id deuda) {
  return {id_de_ficha(deuda),  id_de_titulo(deuda),      id_de_subtitulo(deuda),
          id_de_estado(deuda), id_de_lo_que_debe(deuda), id_de_pagar(deuda)};
}

// The view is copied into `vista_`, so the list can later compare it with a freshly computed one.
FichaDeDeuda::FichaDeDeuda(TarveloApp& app, const VistaDeDeuda& v, int alto_de_fila) : vista_(v) {
  setObjectName(id_de_ficha(v.id));
  setProperty("clase", "seccion");
  columna_ = columna(this, rem(0.5));
  columna_->setContentsMargins(rem(1), rem(1), rem(1), rem(1));

  // What its buttons act on, for a screen reader, and its state, which orders and colours the
  // cards: "Visa, $90.000, Vence hoy".
  const QString que_es = q(v.titulo + ", " + v.monto + ", " + v.estado);
  auto* cabecera = new QWidget;
  auto* lc = fila(cabecera, rem(0.75));
  auto* datos = que_crece();
  auto* ld = columna(datos, rem(0.25));
  auto* linea_titulo = new QWidget;
  auto* lt = fila(linea_titulo, rem(0.375));
  if (v.punto) lt->addWidget(punto(*v.punto));
  auto* titulo_deuda = new LineaRecortada(q(v.titulo), "titulo");
  titulo_deuda->setObjectName(id_de_titulo(v.id));
  lt->addWidget(titulo_deuda, 1);
  ld->addWidget(linea_titulo);
  auto* subtitulo = new LineaRecortada(q(v.subtitulo), "leyenda");
  subtitulo->setObjectName(id_de_subtitulo(v.id));
  // "Desde …" stays whole: a long reason is cut before it.
  const QString sub = q(v.subtitulo);
  // When there is a reason, the tail from the last " · " onward, the "Desde …" part, is kept from
  // being cut, so trimming takes the reason instead. Without a separator nothing is kept.
  if (const auto punto_medio = sub.lastIndexOf(QStringLiteral(" · ")); punto_medio >= 0) {
    subtitulo->guardar_cola(static_cast<int>(sub.size() - punto_medio));
  }
  ld->addWidget(subtitulo);
  // The installments line exists only for debts with two or more installments.
  if (!v.cuotas.empty()) {
    auto* cuotas = new LineaRecortada(q(v.cuotas), "leyenda");
    poner_tono(cuotas, estilo::texto);
    ld->addWidget(cuotas);
  }
  auto* estado = new LineaRecortada(q(v.estado), "leyenda");
  estado->setObjectName(id_de_estado(v.id));
  poner_tono(estado, v.color_estado);
  ld->addWidget(estado);
  lc->addWidget(datos, 1);

  auto* cifras = new QWidget;
  auto* lm = columna(cifras, 0);
  QLabel* monto = titulo(q(v.monto));
  monto->setObjectName(id_de_lo_que_debe(v.id));
  lm->addWidget(monto, 0, Qt::AlignRight);
  // Under the amount, and only once something has been paid: the total that amount is part of.
  if (!v.de_total.empty()) lm->addWidget(leyenda(q(v.de_total)), 0, Qt::AlignRight);
  lc->addWidget(cifras, 0, Qt::AlignVCenter);

  // A paid debt gets no "Pagar", so `pagar_` stays null, which `poner_form_pago` checks.
  if (!v.saldada) {
    pagar_ = boton_secundario(id_de_pagar(v.id), QStringLiteral("Pagar"));
    pagar_->setAccessibleDescription(que_es);
    const Id id = v.id;
    // Captures the id rather than `v`, which is a reference the lambda must not outlive.
    QObject::connect(pagar_, &Pulsable::pulsado, &app, [&app, id] { abrir_pago(app, id); });
    lc->addWidget(pagar_);
  }
  // Absent for debts tied to an expense.
  if (v.se_puede_borrar) {
    Pulsable* borrar = boton_borrar(app, Registro{Registro::Tipo::Deuda, v.id});
    borrar->setAccessibleDescription(que_es);
    lc->addWidget(borrar);
  }
  columna_->addWidget(cabecera);

  // The payment rows come last, below index 1, where the form goes.
  filas_de_pagos(app, v.pagos, alto_de_fila, columna_);
}

FichaDeDeuda* ficha_de_deuda(TarveloApp& app, const VistaDeDeuda& vista, int alto_de_fila) {
  return new FichaDeDeuda(app, vista, alto_de_fila);
}

void filas_de_pagos(TarveloApp& app, const std::vector<VistaDePago>& pagos, int alto_de_fila, QBoxLayout* columna) {
  for (const VistaDePago& p : pagos) columna->addWidget(new FilaDePago(app, p, alto_de_fila));
}

// Returns early when the form is unchanged, so the list can call this on every refresh.
void FichaDeDeuda::poner_form_pago(QWidget* form) {
  if (form == form_) return;
  // Set before anything can run: hiding a widget may scroll the page, and the list may then
  // come back to this card.
  QWidget* viejo = std::exchange(form_, form);
  // The form outlives the card: it goes back to the list that holds the card.
  if (viejo != nullptr && viejo->parentWidget() == this) {
    // The old form leaves the layout, is hidden without moving the view, and is reparented to the
    // card's parent, so deleting this card does not delete it.
    columna_->removeWidget(viejo);
    ocultar_sin_mover_la_vista(viejo);
    viejo->setParent(parentWidget());
  }
  if (form_ != nullptr) {
    // Index 1 puts the form right under the header and above the payment rows.
    columna_->insertWidget(1, form_);
    form_->show();
  }
  // A paid card has no "Pagar" to show or hide.
  if (pagar_ == nullptr) return;
  if (form_ == nullptr) {
    pagar_->show();
  } else {
    ocultar_sin_mover_la_vista(pagar_);  // a focused "Pagar" would hand its focus down the page
  }
}

}  // namespace tarvelo
