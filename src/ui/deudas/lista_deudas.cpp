/*
 * Feeds the debt cards to a virtual list. `poner` records, for each debt, its position and id in
 * the book plus the shape that fixes its height. `alto` turns that shape into pixels using heights
 * measured once on sample cards, so placing cards needs none of them built. `construir` and
 * `igual` build or reuse cards from a fresh view; both go through `deuda_de`, which gives null
 * once the book no longer holds that id at that position. The payment form sits in the card
 * `lleva_form` picks and is taken back in `soltando`.
 */
#include "ui/deudas/lista_deudas.hpp"

#include <algorithm>

#include "modelo/deudas.hpp"
#include "ui/deudas/ficha_deuda.hpp"
#include "ui/piezas/linea_recortada.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/shell/aviso.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

// A card with every line and button a card can have, but payments.
VistaDeDeuda muestra(bool con_cuotas) {
  // One-character texts keep every line one line high. The dot, installments line, `de_total`,
  // "Pagar" and delete button are all present, so the measured height is the tallest a card of
  // that kind can be without payments.
  return VistaDeDeuda{.punto = color_gris,
                      .titulo = std::string(1, 'X'),
                      .subtitulo = std::string(1, 'X'),
                      .cuotas = con_cuotas ? std::string(1, 'X') : std::string(),
                      .estado = std::string(1, 'X'),
                      .monto = std::string(2, '1'),
                      .de_total = std::string(2, '2'),
                      .se_puede_borrar = true,
                      .pagos = {}};
}

}  // namespace

FilasDeDeudas::FilasDeDeudas(TarveloApp& app, QWidget* lista, QWidget* form_pago)
    : app_(app), lista_(lista), form_pago_(form_pago) {}

void FilasDeDeudas::poner(const std::vector<const Deuda*>& deudas) {
  // Indices are offsets from the book's first debt, so every pointer in `deudas` must point into
  // `app_.libro.deudas` itself.
  const Deuda* base = app_.libro.deudas.data();
  deudas_.clear();
  deudas_.reserve(deudas.size());
  for (const Deuda* d : deudas) {
    deudas_.push_back({.indice = static_cast<std::size_t>(d - base),
                       .id = d->id,
                       .con_cuotas = d->cuotas >= 2,
                       .saldada = esta_saldada(*d),
                       .pagos = d->pagos.size()});
  }
}

const Deuda* FilasDeDeudas::deuda_de(std::size_t i) const {
  const Registros<Deuda>& todas = app_.libro.deudas;
  const Entrada& e = deudas_[i];
  // The entry is valid only while its index is in range and still holds the same id. Any change
  // that shifts the debts makes it null.
  return e.indice < todas.size() && todas[e.indice].id == e.id ? &todas[e.indice] : nullptr;
}

std::optional<VistaDeDeuda> FilasDeDeudas::vista(std::size_t i) const {
  const Deuda* d = deuda_de(i);
  if (d == nullptr) return std::nullopt;
  return vista_de_deuda(app_.libro, NombresDeCuentas(app_.libro), *d, app_.hoy());
}

bool FilasDeDeudas::lleva_form(std::size_t i) const {
  // Only a pending debt whose id is `pagando` takes the form, and only when the page has a form.
  return form_pago_ != nullptr && !deudas_[i].saldada && app_.form_deuda.pagando == deudas_[i].id;
}

// The card that holds the form is reported as always needed, so it stays built wherever it is
// scrolled.
bool FilasDeDeudas::siempre(std::size_t i) const { return lleva_form(i); }

// The heights every card is made of, measured on sample cards styled like the real ones.
void FilasDeDeudas::medir() {
  auto alto_de = [this](QWidget* w) {
    // Each sample is styled like the list before it is measured, then deleted, since it is only
    // read for its size.
    preparar_muestra(lista_, w);
    const int alto = w->sizeHint().height();
    delete w;
    return alto;
  };
  Medidas m;
  // The sample has no payments, so a row height of 0 does not affect it.
  m.base_sin_cuotas = alto_de(ficha_de_deuda(app_, muestra(false), 0));
  m.base_con_cuotas = alto_de(ficha_de_deuda(app_, muestra(true), 0));
  // A payment row is as high as its armed delete button, its trash icon or its text.
  m.fila = std::max({28, alto_de(boton_secundario(QString(), QStringLiteral("¿Borrar?"))),
                     alto_de(new LineaRecortada(QStringLiteral("X"), "leyenda"))});
  // Matches the 0.5 rem spacing the card's column puts between its rows.
  m.separacion = rem(0.5);
  medidas_ = m;
}

int FilasDeDeudas::alto(std::size_t i, int) {
  if (!medidas_) medir();
  const Medidas& m = *medidas_;
  const Entrada& e = deudas_[i];
  // For example, a base of 120, rows of 28 and a gap of 8 with two payments give 120 + 2 × 36 =
  // 192.
  return (e.con_cuotas ? m.base_con_cuotas : m.base_sin_cuotas) + static_cast<int>(e.pagos) * (m.fila + m.separacion);
}

QWidget* FilasDeDeudas::construir(std::size_t i) {
  const std::optional<VistaDeDeuda> v = vista(i);
  if (!v) return nullptr;  // the book changed: the refresh on its way lists it anew
  // Measures first if no height has been asked for yet, so the payment rows get the measured
  // height.
  if (!medidas_) medir();
  FichaDeDeuda* t = ficha_de_deuda(app_, *v, medidas_->fila);
  if (lleva_form(i)) t->poner_form_pago(form_pago_);
  return t;
}

bool FilasDeDeudas::igual(std::size_t i, QWidget* fila) {
  auto* t = static_cast<FichaDeDeuda*>(fila);
  const std::optional<VistaDeDeuda> v = vista(i);
  if (!v || !(t->vista() == *v)) return false;
  // An equal card is kept. Only the form's place is updated, since whether this card holds it can
  // change without changing the view.
  t->poner_form_pago(lleva_form(i) ? form_pago_ : nullptr);
  return true;
}

// A card leaving the list gives the form back first, so the form is not lost with it.
void FilasDeDeudas::soltando(QWidget* fila) { static_cast<FichaDeDeuda*>(fila)->poner_form_pago(nullptr); }

QString FilasDeDeudas::nombre(std::size_t i) const {
  const std::optional<VistaDeDeuda> v = vista(i);
  if (!v) return {};
  return QString::fromStdString(v->titulo + ", " + v->monto + ", " + v->estado);
}

// Checks the six card ids, then the card's delete button, then each payment's row and delete
// button. Payments are checked only while the debt is still in the book.
bool FilasDeDeudas::contiene(std::size_t i, const QString& id) const {
  const Id n = deudas_[i].id;
  for (const QString& suyo : ids_de_ficha(n)) {
    if (id == suyo) return true;
  }
  if (id == id_de_borrar({Registro::Tipo::Deuda, n})) return true;
  if (const Deuda* d = deuda_de(i)) {
    for (const Pago& p : d->pagos) {
      if (id == id_de_fila_de_pago(p.id) || id == id_de_borrar({Registro::Tipo::Pago, p.id})) return true;
    }
  }
  return false;
}

}  // namespace tarvelo
