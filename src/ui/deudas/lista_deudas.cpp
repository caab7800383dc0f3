#include "ui/deudas/lista_deudas.hpp"

#include <algorithm>
#include <unordered_map>

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/deudas/tarjeta_deuda.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

const int separacion_tarjetas = rem(0.75);

int alto_real(QWidget* w) { return w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->sizeHint().height(); }

}  // namespace

ListaDeDeudas::ListaDeDeudas(TarveloApp& app, QWidget* form_pago) : app_(app), form_pago_(form_pago) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ListaDeDeudas::sizeHint() const { return {0, std::max(alto_total_, 0)}; }

int ListaDeDeudas::construidas() const {
  return static_cast<int>(std::count_if(entradas_.begin(), entradas_.end(), [](const Entrada& e) { return e.tarjeta; }));
}

// The heights every card is made of, measured on sample cards styled like the real ones.
void ListaDeDeudas::medir() {
  VistaDeDeuda muestra;
  muestra.titulo = muestra.subtitulo = muestra.estado = "X";
  muestra.monto = "$1";
  muestra.de_total = "de $2";
  muestra.punto = color_gris;
  muestra.se_puede_borrar = true;
  auto alto_de = [this](QWidget* w) {
    w->setParent(this);
    w->ensurePolished();
    const int alto = w->sizeHint().height();
    delete w;
    return alto;
  };
  Medidas m;
  m.base_sin_cuotas = alto_de(new TarjetaDeDeuda(app_, muestra, 0));
  muestra.cuotas = "X";
  m.base_con_cuotas = alto_de(new TarjetaDeDeuda(app_, muestra, 0));
  // A payment row is as high as its armed delete button, its trash icon or its text.
  m.fila = std::max({28, alto_de(boton_secundario(QString(), QStringLiteral("¿Borrar?"))),
                     alto_de(new LineaRecortada(QStringLiteral("X"), "leyenda"))});
  m.separacion = rem(0.5);
  medidas_ = m;
}

int ListaDeDeudas::alto_estimado(const VistaDeDeuda& v) const {
  const Medidas& m = *medidas_;
  const int base = v.cuotas.empty() ? m.base_sin_cuotas : m.base_con_cuotas;
  return base + static_cast<int>(v.pagos.size()) * (m.fila + m.separacion);
}

bool ListaDeDeudas::con_form(const Entrada& e) const {
  return con_form_ && &e == &entradas_[*con_form_];
}

void ListaDeDeudas::mostrar(std::vector<VistaDeDeuda> vistas) {
  // A hand-edited document may repeat an identifier: every card built before is tracked.
  std::unordered_multimap<Id, TarjetaDeDeuda*> antes;
  for (Entrada& e : entradas_) {
    if (e.tarjeta) antes.emplace(e.vista.id, e.tarjeta);
  }
  std::vector<Entrada> ahora(vistas.size());
  for (std::size_t i = 0; i < vistas.size(); ++i) {
    const auto [desde, hasta] = antes.equal_range(vistas[i].id);
    const auto it = std::find_if(desde, hasta, [&](const auto& par) { return par.second->vista() == vistas[i]; });
    if (it != hasta) {
      ahora[i].tarjeta = it->second;
      antes.erase(it);
    }
    ahora[i].vista = std::move(vistas[i]);
  }
  for (auto& [id, tarjeta] : antes) {
    Entrada e;
    e.tarjeta = tarjeta;
    soltar(e);
  }
  entradas_ = std::move(ahora);
  // The form goes into the first pending card of the debt being paid, if it is listed here.
  con_form_.reset();
  for (std::size_t i = 0; i < entradas_.size() && app_.form_deuda.pagando; ++i) {
    if (!entradas_[i].vista.saldada && entradas_[i].vista.id == *app_.form_deuda.pagando) {
      con_form_ = i;
      break;
    }
  }
  for (Entrada& e : entradas_) {
    if (e.tarjeta && !con_form(e)) e.tarjeta->poner_form_pago(nullptr);
  }
  recalcular_posiciones();
  acomodar();
}

void ListaDeDeudas::recalcular_posiciones() {
  if (!medidas_) return;
  int y = 0;
  for (Entrada& e : entradas_) {
    if (y > 0) y += separacion_tarjetas;
    e.y = y;
    e.alto = e.tarjeta ? alto_real(e.tarjeta) : alto_estimado(e.vista);
    y += e.alto;
  }
  // The page places the list at its new height once control returns.
  if (y != alto_total_) {
    alto_total_ = y;
    updateGeometry();
  }
}

void ListaDeDeudas::soltar(Entrada& e) {
  if (e.tarjeta->form_pago() != nullptr) e.tarjeta->poner_form_pago(nullptr);
  e.tarjeta->hide();
  e.tarjeta->deleteLater();  // it may hold the button whose click is being handled
  e.tarjeta = nullptr;
}

void ListaDeDeudas::acomodar() {
  if (acomodando_ || !isVisible()) return;
  acomodando_ = true;
  if (!medidas_) {
    medir();
    recalcular_posiciones();
  }
  if (!area_) {
    for (QWidget* p = parentWidget(); p != nullptr && !area_; p = p->parentWidget()) area_ = qobject_cast<QScrollArea*>(p);
    if (area_) {
      area_->viewport()->installEventFilter(this);
      QObject::connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { acomodar(); });
    }
  }
  // What is on screen, in this widget's coordinates; without a scroll area, everything.
  int arriba = 0;
  int alto_vista = height();
  if (area_) {
    arriba = mapFrom(area_->viewport(), QPoint(0, 0)).y();
    alto_vista = area_->viewport()->height();
  }
  const int construir_desde = arriba - alto_vista / 2;
  const int construir_hasta = arriba + alto_vista + alto_vista / 2;
  const int conservar_desde = arriba - 3 * alto_vista;
  const int conservar_hasta = arriba + 4 * alto_vista;

  for (int pasada = 0; pasada < 3; ++pasada) {
    bool movida = false;
    for (Entrada& e : entradas_) {
      const bool lleva_form = con_form(e);
      const bool a_la_vista = e.y < construir_hasta && e.y + e.alto > construir_desde;
      const bool cerca = e.y < conservar_hasta && e.y + e.alto > conservar_desde;
      if (e.tarjeta && !cerca && !lleva_form) {
        soltar(e);
        continue;
      }
      if (!e.tarjeta && (a_la_vista || lleva_form)) {
        e.tarjeta = new TarjetaDeDeuda(app_, e.vista, medidas_->fila);
        e.tarjeta->setParent(this);
      }
      if (!e.tarjeta) continue;
      if (lleva_form) e.tarjeta->poner_form_pago(form_pago_);
      e.tarjeta->setGeometry(0, e.y, width(), e.alto);
      e.tarjeta->show();
      // A card that turns out higher or lower than its shape says moves the ones below.
      if (const int real = alto_real(e.tarjeta); real != e.alto) movida = true;
    }
    if (!movida) break;
    recalcular_posiciones();
  }
  acomodando_ = false;
}

void ListaDeDeudas::resizeEvent(QResizeEvent*) {
  recalcular_posiciones();
  acomodar();
}

void ListaDeDeudas::showEvent(QShowEvent*) {
  recalcular_posiciones();
  acomodar();
}

bool ListaDeDeudas::eventFilter(QObject* o, QEvent* e) {
  if (area_ && o == area_->viewport() && e->type() == QEvent::Resize) acomodar();
  return false;
}

}  // namespace tarvelo
