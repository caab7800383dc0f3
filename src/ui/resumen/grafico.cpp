#include "ui/resumen/grafico.hpp"

#include <algorithm>

#include <QBoxLayout>
#include <QPainter>

#include "ui/piezas/piezas.hpp"
#include "ui/resumen/resumen_logica.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

constexpr int dias_del_mes_mas_largo = 31;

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
  auto* fila_de_columnas = new QWidget;
  fila_ = fila(fila_de_columnas, 6);
  fila_->setAlignment(Qt::Alignment());
  l->addWidget(fila_de_columnas);

  for (int i = 0; i < dias_del_mes_mas_largo; ++i) {
    Columna c;
    c.caja = que_crece();
    auto* lc = columna(c.caja, rem(0.25));
    lc->addStretch(1);  // packed at the bottom, so that every bar stands on the same line
    c.monto = rotulo_de_columna(QStringLiteral("monto-dia-%1").arg(i));
    c.barra = new BarraDelDia;
    c.barra->setObjectName(QStringLiteral("barra-%1").arg(i));
    c.rotulo = rotulo_de_columna(QStringLiteral("dia-%1").arg(i));
    c.rotulo->setFixedHeight(16);
    lc->addWidget(c.monto);
    lc->addWidget(c.barra);
    lc->addWidget(c.rotulo);
    fila_->addWidget(c.caja, 1);
    columnas_.push_back(c);
  }
}

void GraficoDelPeriodo::mostrar(const ResumenPeriodo& resumen, Periodo periodo, Fecha hoy) {
  const Monto escala = escala_del_grafico(resumen.dias);
  const bool semana = periodo == Periodo::Semana;
  fila_->setSpacing(semana ? 6 : 2);
  for (std::size_t i = 0; i < columnas_.size(); ++i) {
    const Columna& c = columnas_[i];
    if (i >= resumen.dias.size()) {
      c.caja->hide();
      continue;
    }
    const auto& [dia, monto] = resumen.dias[i];
    const ColumnaDelDia vista = columna_del_dia(periodo, dia, monto, escala, hoy);
    c.monto->setVisible(semana);
    c.monto->setText(QString::fromStdString(vista.monto));
    c.barra->poner(vista.alto, vista.color);
    c.rotulo->setText(QString::fromStdString(vista.rotulo));
    c.caja->show();
  }
}

}  // namespace tarvelo
