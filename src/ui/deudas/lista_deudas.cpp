#include "ui/deudas/lista_deudas.hpp"

#include <algorithm>
#include <utility>
#include <unordered_map>

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "modelo/deudas.hpp"
#include "ui/deudas/tarjeta_deuda.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

const int separacion_tarjetas = rem(0.75);

int alto_real(QWidget* w) { return w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->sizeHint().height(); }

// A card with every line and button a card can have, but payments.
VistaDeDeuda muestra(bool con_cuotas) {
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

ListaDeDeudas::ListaDeDeudas(TarveloApp& app, QWidget* form_pago) : app_(app), form_pago_(form_pago) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ListaDeDeudas::sizeHint() const { return {0, std::max(alto_total_, 0)}; }

int ListaDeDeudas::construidas() const {
  return static_cast<int>(std::count_if(entradas_.begin(), entradas_.end(), [](const Entrada& e) { return e.tarjeta; }));
}

void ListaDeDeudas::preparar(int alto_vista) {
  if (!medidas_) {
    medir();
    recalcular_posiciones();
  }
  std::optional<NombresDeCuentas> nombres;
  for (Entrada& e : entradas_) {
    if (e.y > alto_vista + alto_vista / 2) break;
    if (e.tarjeta == nullptr && construir(e, nombres)) {
      e.tarjeta->ensurePolished();
      e.tarjeta->layout()->activate();  // the text is measured now, not on the first visit
      e.tarjeta->show();                // shown with the page, already styled and laid out
    }
  }
}

bool ListaDeDeudas::construir(Entrada& e, std::optional<NombresDeCuentas>& nombres) {
  const Deuda* d = deuda_de(e);
  if (d == nullptr) return false;  // the book changed: the refresh on its way lists it anew
  if (!nombres) nombres.emplace(app_.libro);
  e.tarjeta = tarjeta_de_deuda(app_, vista_de_deuda(app_.libro, *nombres, *d, app_.hoy()), medidas_->fila);
  e.tarjeta->setParent(this);
  e.tarjeta->setGeometry(0, e.y, width(), e.alto);
  return true;
}

// The heights every card is made of, measured on sample cards styled like the real ones.
void ListaDeDeudas::medir() {
  auto alto_de = [this](QWidget* w) {
    w->setParent(this);
    w->ensurePolished();
    const int alto = w->sizeHint().height();
    delete w;
    return alto;
  };
  Medidas m;
  m.base_sin_cuotas = alto_de(tarjeta_de_deuda(app_, muestra(false), 0));
  m.base_con_cuotas = alto_de(tarjeta_de_deuda(app_, muestra(true), 0));
  // A payment row is as high as its armed delete button, its trash icon or its text.
  m.fila = std::max({28, alto_de(boton_secundario(QString(), QStringLiteral("¿Borrar?"))),
                     alto_de(new LineaRecortada(QStringLiteral("X"), "leyenda"))});
  m.separacion = rem(0.5);
  medidas_ = m;
}

int ListaDeDeudas::alto_estimado(const Entrada& e) const {
  const Medidas& m = *medidas_;
  return (e.con_cuotas ? m.base_con_cuotas : m.base_sin_cuotas) + static_cast<int>(e.pagos) * (m.fila + m.separacion);
}

bool ListaDeDeudas::con_form(const Entrada& e) const { return con_form_ && &e == &entradas_[*con_form_]; }

const Deuda* ListaDeDeudas::deuda_de(const Entrada& e) const {
  const Registros<Deuda>& deudas = app_.libro.deudas;
  return e.indice < deudas.size() && deudas[e.indice].id == e.id ? &deudas[e.indice] : nullptr;
}

void ListaDeDeudas::mostrar(const std::vector<const Deuda*>& deudas) {
  // Cards placed by a scroll in the middle of this would be of the old list.
  acomodando_ = true;
  const Registros<Deuda>& libro = app_.libro.deudas;
  // Only the cards already built are worded, to tell which still read the same. A
  // hand-edited document may repeat an identifier: every card built before is tracked.
  std::unordered_multimap<Id, TarjetaDeDeuda*> antes;
  for (Entrada& e : entradas_) {
    if (e.tarjeta) antes.emplace(e.id, e.tarjeta);
  }
  const std::optional<NombresDeCuentas> nombres =
      antes.empty() ? std::nullopt : std::optional<NombresDeCuentas>(std::in_place, app_.libro);
  const Fecha hoy = app_.hoy();
  std::vector<Entrada> ahora(deudas.size());
  con_form_.reset();
  for (std::size_t i = 0; i < deudas.size(); ++i) {
    const Deuda& d = *deudas[i];
    Entrada& e = ahora[i];
    e.indice = static_cast<std::size_t>(&d - libro.data());
    e.id = d.id;
    e.con_cuotas = d.cuotas >= 2;
    e.saldada = esta_saldada(d);
    e.pagos = d.pagos.size();
    if (!con_form_ && !e.saldada && app_.form_deuda.pagando == d.id) con_form_ = i;
    const auto [desde, hasta] = antes.equal_range(d.id);
    if (desde == hasta) continue;
    const VistaDeDeuda vista = vista_de_deuda(app_.libro, *nombres, d, hoy);
    const auto it = std::find_if(desde, hasta, [&](const auto& par) { return par.second->vista() == vista; });
    if (it != hasta) {
      e.tarjeta = it->second;
      antes.erase(it);
    }
  }
  for (auto& [id, tarjeta] : antes) {
    Entrada e;
    e.tarjeta = tarjeta;
    soltar(e);
  }
  entradas_ = std::move(ahora);
  for (Entrada& e : entradas_) {
    if (e.tarjeta && !con_form(e)) e.tarjeta->poner_form_pago(nullptr);
  }
  acomodando_ = false;
  recalcular_posiciones();
  acomodar();
}

void ListaDeDeudas::recalcular_posiciones() {
  if (!medidas_) return;
  int y = 0;
  for (Entrada& e : entradas_) {
    if (y > 0) y += separacion_tarjetas;
    e.y = y;
    e.alto = e.tarjeta ? alto_real(e.tarjeta) : alto_estimado(e);
    y += e.alto;
  }
  // The page places the list at its new height once control returns.
  if (y != alto_total_) {
    alto_total_ = y;
    updateGeometry();
  }
}

void ListaDeDeudas::soltar(Entrada& e) {
  TarjetaDeDeuda* t = std::exchange(e.tarjeta, nullptr);
  t->poner_form_pago(nullptr);
  ocultar_sin_mover_la_vista(t);
  t->deleteLater();  // it may hold the button whose click is being handled
}

void ListaDeDeudas::acomodar() {
  if (acomodando_ || !isVisible()) return;
  acomodando_ = true;
  if (!medidas_) {
    medir();
    recalcular_posiciones();
  }
  if (!area_) {
    area_ = scroll_que_contiene(this);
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
  std::optional<NombresDeCuentas> nombres;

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
      if (!e.tarjeta && (a_la_vista || lleva_form) && !construir(e, nombres)) continue;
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
