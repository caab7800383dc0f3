#include "ui/resumen/lista_del_periodo.hpp"

#include <algorithm>
#include <vector>

#include <QEvent>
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
  // Scrolling builds a quarter of a screen ahead, so that a row exists as it comes in.
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { completar(1); });
  scroll_->viewport()->installEventFilter(this);
}

std::size_t ListaDelPeriodo::mostrar(const Rango& rango) {
  rango_ = rango;
  // As many rows as reach into view now, so that a refresh leaves the page where it was.
  construir(filas_hasta(alcance(0)));
  return total_;
}

int ListaDelPeriodo::alcance(int cuartos_de_mas) const {
  QWidget* contenido = scroll_->widget();
  if (contenido == nullptr || !contenido->isAncestorOf(this)) return 0;
  const int alto = scroll_->viewport()->height();
  const int abajo = scroll_->verticalScrollBar()->value() + alto + alto * cuartos_de_mas / 4;
  return abajo - mapTo(contenido, QPoint(0, 0)).y();
}

std::size_t ListaDelPeriodo::filas_hasta(int y) const {
  if (y <= 0) return 0;
  const std::size_t cuantas = lista_->cuantas();
  std::size_t n = 0;
  while (n < cuantas && lista_->lugar_de(n).top() < y) ++n;
  if (n < cuantas) return n;
  // Past the rows built, by their average height.
  const int abajo = n > 0 ? lista_->lugar_de(n - 1).bottom() + 1 : 0;
  const int alto = n > 0 ? std::max(1, abajo / static_cast<int>(n)) : alto_estimado;
  return n + static_cast<std::size_t>(std::max(0, (y - abajo + alto - 1) / alto));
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

// More rows when the last one built comes into reach.
void ListaDelPeriodo::completar(int cuartos_de_mas) {
  if (construyendo_ || construidas_ >= total_ || !isVisible()) return;
  const std::size_t hacen_falta = filas_hasta(alcance(cuartos_de_mas));
  if (hacen_falta > construidas_) construir(hacen_falta);
}

void ListaDelPeriodo::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  completar(0);
}

bool ListaDelPeriodo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == scroll_->viewport() && evento->type() == QEvent::Resize) completar(0);
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace tarvelo
