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
  if (columnas_.empty()) alto_de_linea_ = c.monto->sizeHint().height();
  c.hueco->setFixedHeight(lineas_ * alto_de_linea_);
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
  linea_de_.push_back(0);
}

bool GraficoDelPeriodo::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Resize && !columnas_.empty() && objeto == columnas_.front().hueco) ajustar_letra();
  if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize) {
    for (std::size_t i = 0; i < columnas_.size(); ++i) {
      if (columnas_[i].hueco == objeto) colocar_monto(i);
    }
  }
  return QFrame::eventFilter(objeto, evento);
}

std::pair<int, int> GraficoDelPeriodo::lugar_del_monto(int centro, int ancho_columna, int tinta) const {
  const int ancho = std::max(ancho_columna, tinta + 2);
  // Centred over its column, within the chart.
  const int x = std::clamp(centro + 1 - ancho / 2, 0, std::max(0, fila_de_columnas_->width() - ancho));
  return {x, ancho};
}

std::vector<int> GraficoDelPeriodo::lineas_a(int letra, int& cuantas) const {
  QFont f = columnas_.front().monto->font();
  f.setPixelSize(letra);
  const QFontMetrics medida(f);
  std::vector<std::size_t> vistas;
  for (std::size_t i = 0; i < columnas_.size(); ++i) {
    if (!columnas_[i].caja->isHidden() && !columnas_[i].hueco->isHidden()) vistas.push_back(i);
  }
  std::vector<int> en_linea(columnas_.size(), 0);
  std::vector<int> fin;  // where the ink of the last amount on each line ends
  if (vistas.empty()) {
    cuantas = 1;
    return en_linea;
  }
  // The columns share the row equally: where they stand once laid out, whether they are yet.
  const auto n = static_cast<int>(vistas.size());
  const int ancho_columna = (fila_de_columnas_->width() - fila_->spacing() * (n - 1)) / n;
  for (int j = 0; j < n; ++j) {
    const QString& texto = columnas_[vistas[j]].monto->text();
    const int tinta = medida.horizontalAdvance(texto);
    const int centro = j * (ancho_columna + fila_->spacing()) + ancho_columna / 2;
    const auto [x, ancho] = lugar_del_monto(centro, ancho_columna, tinta);
    const int desde = x + (ancho - tinta) / 2;
    std::size_t l = 0;
    while (l < fin.size() && fin[l] + 4 > desde) ++l;
    if (l == fin.size()) fin.push_back(0);
    fin[l] = desde + tinta;
    en_linea[vistas[j]] = static_cast<int>(l);
  }
  cuantas = static_cast<int>(fin.size());
  return en_linea;
}

// The largest size, 12 px down to 9, at which the amounts of a week stand on one line; at 9 px,
// as many lines as keep them apart (every other one up, or more for the widest amounts).
void GraficoDelPeriodo::ajustar_letra() {
  int letra = 12;
  int lineas = 1;
  std::vector<int> en_linea = lineas_a(letra, lineas);
  while (lineas > 1 && letra > 9) en_linea = lineas_a(--letra, lineas);
  linea_de_ = std::move(en_linea);
  if (lineas != lineas_) {
    lineas_ = lineas;
    for (const Columna& c : columnas_) c.hueco->setFixedHeight(lineas * alto_de_linea_);
  }
  if (letra != letra_) {
    letra_ = letra;
    const QVariant letra_menor = letra == 12 ? QVariant() : QVariant(QString::number(letra));
    for (const Columna& c : columnas_) poner_estado(c.monto, "letra", letra_menor);
  }
  for (std::size_t i = 0; i < columnas_.size(); ++i) colocar_monto(i);
}

void GraficoDelPeriodo::colocar_monto(std::size_t i) {
  const Columna& c = columnas_[i];
  const QRect hueco(c.hueco->mapTo(fila_de_columnas_, QPoint(0, 0)), c.hueco->size());
  const int tinta = c.monto->fontMetrics().horizontalAdvance(c.monto->text());
  const auto [x, ancho] = lugar_del_monto(hueco.center().x(), hueco.width(), tinta);
  const int linea = c.hueco->height() / lineas_;
  const int de_arriba = lineas_ - 1 - std::min(linea_de_[i], lineas_ - 1);
  c.monto->setGeometry(x, hueco.y() + de_arriba * linea, ancho, linea);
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
    colocar_monto(i);
    c.barra->poner(vista.alto, vista.color);
    c.rotulo->setText(QString::fromStdString(vista.rotulo));
    c.caja->show();
  }
  if (semana) ajustar_letra();
}

}  // namespace tarvelo
