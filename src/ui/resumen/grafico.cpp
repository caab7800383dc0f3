#include "ui/resumen/grafico.hpp"

#include <algorithm>

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

#include "ui/piezas/piezas.hpp"
#include "ui/resumen/resumen_logica.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

constexpr std::size_t dias_de_la_semana = 7;

// A caption under or over a bar: it never wraps and may be narrower than its text.
QLabel* rotulo_de_columna(const QString& id) {
  QLabel* l = leyenda(QString());
  l->setObjectName(id);
  l->setWordWrap(false);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  l->setMinimumWidth(0);
  return l;
}

}  // namespace

BarraDelDia::BarraDelDia() {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setMinimumWidth(0);
  setFixedHeight(2);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void BarraDelDia::poner(int alto, estilo::Rgb color) {
  if (alto != height()) setFixedHeight(alto);
  if (color != color_) {
    color_ = color;
    update();
  }
}

int BarraDelDia::ancho_pintado() const { return std::min(width(), ancho_maximo_de_barra); }

void BarraDelDia::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(estilo::color(color_));
  const int ancho = ancho_pintado();
  const QRectF caja((width() - ancho) / 2.0, 0, ancho, height());
  // The corners' radius, never more than half the bar (a 2 px bar stays a thin line).
  const qreal radio = std::min<qreal>({rem(0.25), ancho / 2.0, height() / 2.0});
  p.drawRoundedRect(caja, radio, radio);
}

GraficoDelPeriodo::GraficoDelPeriodo() {
  setProperty("clase", "seccion");
  auto* l = columna(this, rem(0.75));
  l->setContentsMargins(rem(1), rem(1), rem(1), rem(1));
  fila_de_columnas_ = new QWidget;
  fila_ = fila(fila_de_columnas_, 6);
  fila_->setAlignment(Qt::Alignment());
  l->addWidget(fila_de_columnas_);
  // A week's columns now; a month's other days when a month is first shown.
  while (columnas_.size() < dias_de_la_semana) agregar_columna();
  for (const Columna& c : columnas_) c.monto->raise();
}

void GraficoDelPeriodo::agregar_columna() {
  const std::size_t i = columnas_.size();
  Columna c;
  c.caja = que_crece();
  auto* lc = columna(c.caja, rem(0.25));
  lc->addStretch(1);  // packed at the bottom, so that every bar stands on the same line
  // A day's amount is often wider than its column ($114.800,50 in a week at 580 px): it is
  // laid over the column's amount line, centred and as wide as it reads, not cut.
  c.monto = rotulo_de_columna(QStringLiteral("monto-dia-%1").arg(i));
  c.monto->setParent(fila_de_columnas_);
  if (letra_ != 12) poner_estado(c.monto, "letra", QString::number(letra_));
  c.hueco = new QWidget;
  c.hueco->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // Every amount line as high as the first column's.
  c.hueco->setFixedHeight(columnas_.empty() ? c.monto->sizeHint().height() : columnas_.front().hueco->minimumHeight());
  c.hueco->installEventFilter(this);
  c.barra = new BarraDelDia;
  c.barra->setObjectName(QStringLiteral("barra-%1").arg(i));
  c.rotulo = rotulo_de_columna(QStringLiteral("dia-%1").arg(i));
  c.rotulo->setFixedHeight(16);
  lc->addWidget(c.hueco);
  lc->addWidget(c.barra);
  lc->addWidget(c.rotulo);
  fila_->addWidget(c.caja, 1);
  columnas_.push_back(c);
}

bool GraficoDelPeriodo::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Resize && !columnas_.empty() && objeto == columnas_.front().hueco) ajustar_letra();
  if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize) {
    for (const Columna& c : columnas_) {
      if (c.hueco == objeto) colocar_monto(c);
    }
  }
  return QFrame::eventFilter(objeto, evento);
}

// The largest size, 12 px down to 9, at which no two neighbouring amounts of a week overlap.
void GraficoDelPeriodo::ajustar_letra() {
  const auto visibles = static_cast<int>(std::count_if(columnas_.begin(), columnas_.end(),
                                                       [](const Columna& c) { return !c.caja->isHidden() && !c.hueco->isHidden(); }));
  if (visibles < 2) return;
  const int paso = (fila_de_columnas_->width() + fila_->spacing()) / visibles;  // centre to centre
  // Whether the amounts `salto` columns apart leave each other room at that size.
  const auto caben = [&](int letra, int salto) {
    QFont f = columnas_.front().monto->font();
    f.setPixelSize(letra);
    const QFontMetrics medida(f);
    for (int i = 0; i + salto < visibles; ++i) {
      const int juntos = medida.horizontalAdvance(columnas_[i].monto->text()) +
                         medida.horizontalAdvance(columnas_[i + salto].monto->text());
      if (juntos / 2 + 4 > paso * salto) return false;
    }
    return true;
  };
  int letra = 12;
  while (letra > 9 && !caben(letra, 1)) --letra;
  const bool escalonado = !caben(letra, 1);
  if (escalonado != escalonado_) {
    escalonado_ = escalonado;
    const int linea = columnas_.front().monto->sizeHint().height();
    for (const Columna& c : columnas_) c.hueco->setFixedHeight(escalonado ? 2 * linea : linea);
  }
  if (letra == letra_) {
    for (const Columna& c : columnas_) colocar_monto(c);
    return;
  }
  letra_ = letra;
  const QVariant letra_menor = letra == 12 ? QVariant() : QVariant(QString::number(letra));
  for (const Columna& c : columnas_) {
    poner_estado(c.monto, "letra", letra_menor);
    colocar_monto(c);
  }
}

// Centred over its column, within the chart.
void GraficoDelPeriodo::colocar_monto(const Columna& c) {
  const QRect hueco(c.hueco->mapTo(fila_de_columnas_, QPoint(0, 0)), c.hueco->size());
  const int ancho = std::max(hueco.width(), c.monto->fontMetrics().horizontalAdvance(c.monto->text()) + 2);
  const int x = std::clamp(hueco.center().x() + 1 - ancho / 2, 0, std::max(0, fila_de_columnas_->width() - ancho));
  if (!escalonado_) {
    c.monto->setGeometry(x, hueco.y(), ancho, hueco.height());
    return;
  }
  const int linea = hueco.height() / 2;
  const bool arriba = (&c - columnas_.data()) % 2 == 1;
  c.monto->setGeometry(x, hueco.y() + (arriba ? 0 : linea), ancho, linea);
}

void GraficoDelPeriodo::mostrar(const ResumenPeriodo& resumen, Periodo periodo, Fecha hoy) {
  const Monto escala = escala_del_grafico(resumen.dias);
  const bool semana = periodo == Periodo::Semana;
  fila_->setSpacing(semana ? 6 : 2);
  if (resumen.dias.size() > columnas_.size()) {
    while (columnas_.size() < resumen.dias.size()) agregar_columna();
    for (const Columna& c : columnas_) c.monto->raise();  // over the columns just added
  }
  for (std::size_t i = 0; i < columnas_.size(); ++i) {
    const Columna& c = columnas_[i];
    if (i >= resumen.dias.size()) {
      c.caja->hide();
      c.monto->hide();
      continue;
    }
    const auto& [dia, monto] = resumen.dias[i];
    const ColumnaDelDia vista = columna_del_dia(periodo, dia, monto, escala, hoy);
    c.hueco->setVisible(semana);
    c.monto->setVisible(semana);
    c.monto->setText(QString::fromStdString(vista.monto));
    colocar_monto(c);
    c.barra->poner(vista.alto, vista.color);
    c.rotulo->setText(QString::fromStdString(vista.rotulo));
    c.caja->show();
  }
  if (semana) ajustar_letra();
}

}  // namespace tarvelo
