#include "ui/resumen/lista_del_periodo.hpp"

#include <algorithm>
#include <vector>

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/anotar/anotar_logica.hpp"
#include "ui/anotar/fila_gasto.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/resumen/resumen_logica.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

ListaDelPeriodo::ListaDelPeriodo(TarveloApp& app, QScrollArea* scroll, QWidget* padre)
    : QWidget(padre), app_(app), scroll_(scroll) {
  auto* l = columna(this, 0);
  lista_ = new ListaDeGastos(app);
  l->addWidget(lista_);
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { completar(); });
  scroll_->viewport()->installEventFilter(this);
}

std::size_t ListaDelPeriodo::mostrar(const Rango& rango) {
  rango_ = rango;
  // As many rows as reach into view now, so that a refresh leaves the page where it was.
  construir(std::max(lote, filas_hasta(alcance())));
  return total_;
}

int ListaDelPeriodo::alcance() const {
  QWidget* contenido = scroll_->widget();
  if (contenido == nullptr || !contenido->isAncestorOf(this)) return 0;
  // The visible bottom and half a screen more, so that a row exists before it is reached.
  const int alto = scroll_->viewport()->height();
  return scroll_->verticalScrollBar()->value() + alto + alto / 2 - mapTo(contenido, QPoint(0, 0)).y();
}

std::size_t ListaDelPeriodo::filas_hasta(int y) const {
  const QLayout* filas = lista_->layout();
  std::size_t n = 0;
  while (static_cast<int>(n) < filas->count() && filas->itemAt(static_cast<int>(n))->geometry().top() < y) ++n;
  return n;
}

void ListaDelPeriodo::construir(std::size_t cuantas) {
  std::vector<const Gasto*> gastos = gastos_del_periodo(app_.libro.gastos, rango_.desde, rango_.hasta);
  ordenar_gastos(gastos);
  total_ = gastos.size();
  construidas_ = std::min(total_, cuantas);
  gastos.resize(construidas_);
  construyendo_ = true;
  lista_->mostrar(gastos);
  construyendo_ = false;
}

// One more step of rows when the last one built comes into reach.
void ListaDelPeriodo::completar() {
  if (construyendo_ || construidas_ >= total_ || !isVisible()) return;
  if (height() >= alcance()) return;
  construir(construidas_ + lote);
}

void ListaDelPeriodo::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  completar();
}

bool ListaDelPeriodo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == scroll_->viewport() && evento->type() == QEvent::Resize) completar();
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace tarvelo
