#include "ui/plata/plata_listas.hpp"

#include <algorithm>

#include <QBoxLayout>
#include <QLabel>

#include "dinero/dinero.hpp"
#include "fechas/fechas.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/plata/plata_acciones.hpp"
#include "ui/plata/plata_elegir.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/aviso.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* cifra(const QString& texto, std::uint32_t color, int peso) {
  QLabel* l = texto_plano(texto);
  l->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; font-weight: %2;").arg(estilo::css(color)).arg(peso));
  return l;
}

}  // namespace

QWidget* tarjeta_de_cuenta(TarveloApp& app, const VistaDeCuenta& c) {
  auto* fila_cuenta = new QWidget;
  auto* l = fila(fila_cuenta, rem(0.5));
  auto* nombre = texto_plano(q(c.nombre));
  nombre->setWordWrap(true);
  QSizePolicy p(QSizePolicy::Ignored, QSizePolicy::Preferred);
  p.setHorizontalStretch(1);
  p.setHeightForWidth(true);
  nombre->setSizePolicy(p);
  l->addWidget(nombre, 1);
  if (c.tarjeta) l->addWidget(leyenda(QStringLiteral("tarjeta")));
  l->addWidget(cifra(q(c.figura), c.color, 600));
  const Id id = c.id;
  Pulsable* lapiz = boton_icono(QStringLiteral("cuenta-%1").arg(id), iconos::lapiz);
  QObject::connect(lapiz, &Pulsable::pulsado, &app, [&app, id] { al_editar_cuenta(app, id); });
  l->addWidget(lapiz);
  return fila_cuenta;
}

ColumnaDePersona::ColumnaDePersona(TarveloApp& app, Persona persona) : app_(app) {
  setProperty("clase", "seccion");
  auto* l = columna(this, rem(0.5));
  l->setContentsMargins(rem(1), rem(1), rem(1), rem(1));
  auto* cabecera = new QWidget;
  auto* lc = fila(cabecera, rem(0.375));
  lc->addWidget(punto(color_de_persona(persona)));
  nombre_ = leyenda(QString());
  nombre_->setWordWrap(false);
  lc->addWidget(nombre_, 1);
  l->addWidget(cabecera);
  total_ = texto_plano();
  total_->setObjectName(QStringLiteral("total-%1").arg(mostrar_persona(persona)));
  total_->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 700;"));
  l->addWidget(total_);
  auto* cuentas = new QWidget;
  filas_ = columna(cuentas, rem(0.5));
  l->addWidget(cuentas);
  l->addStretch(1);
  QSizePolicy politica(QSizePolicy::Ignored, QSizePolicy::Preferred);
  politica.setHorizontalStretch(1);
  setSizePolicy(politica);
}

void ColumnaDePersona::mostrar(const VistaDePersona& v) {
  nombre_->setText(q(v.nombre));
  total_->setText(q(v.total));
  poner_estado(total_, "rojo", v.total_en_rojo);
  if (v.cuentas == mostradas_) return;
  for (QWidget* w : widgets_) soltar(w);
  widgets_.clear();
  for (const VistaDeCuenta& c : v.cuentas) {
    widgets_.push_back(tarjeta_de_cuenta(app_, c));
    filas_->addWidget(widgets_.back());
    widgets_.back()->show();
  }
  mostradas_ = v.cuentas;
}

QWidget* fila_de_movimiento(TarveloApp& app, const FilaMovimiento& m) {
  auto* caja = new QFrame;
  caja->setProperty("clase", "seccion");
  auto* l = fila(caja, rem(0.75));
  l->setContentsMargins(rem(0.875), rem(0.5), rem(0.875), rem(0.5));
  l->addWidget(punto(m.color_punto));

  auto* datos = que_crece();
  auto* col = columna(datos, 0);
  auto* concepto = texto_plano(q(m.concepto));
  concepto->setWordWrap(true);
  col->addWidget(concepto);
  col->addWidget(leyenda(q(fecha_corta(m.fecha.fecha) + " · " + m.detalle)));
  l->addWidget(datos, 1);

  l->addWidget(cifra(q(formatear_monto(m.monto)), m.color_monto, 400));
  l->addWidget(boton_borrar(app, m.registro));
  return caja;
}

ListaDeMovimientos::ListaDeMovimientos(TarveloApp& app, QWidget* padre) : QWidget(padre), app_(app) {
  columna_ = columna(this, rem(0.75));  // the page's own gap between items
}

void ListaDeMovimientos::mostrar(std::vector<FilaMovimiento> filas) {
  if (std::equal(filas.begin(), filas.end(), mostradas_.begin(), mostradas_.end(),
                 [](const FilaMovimiento& f, const Fila& m) { return f == m.vista; })) {
    return;
  }
  std::vector<Fila> antes = std::move(mostradas_);
  std::vector<bool> usada(antes.size(), false);
  while (QLayoutItem* item = columna_->takeAt(0)) delete item;
  std::vector<Fila> ahora;
  ahora.reserve(filas.size());
  for (FilaMovimiento& f : filas) {
    // At most 60 rows: a linear search costs less than a map.
    std::size_t k = 0;
    while (k < antes.size() && (usada[k] || !(antes[k].vista == f))) ++k;
    if (k < antes.size()) {
      usada[k] = true;
      ahora.push_back(std::move(antes[k]));
    } else {
      QWidget* w = fila_de_movimiento(app_, f);
      ahora.push_back({std::move(f), w});
    }
    columna_->addWidget(ahora.back().widget);
    ahora.back().widget->show();
  }
  for (std::size_t k = 0; k < antes.size(); ++k) {
    if (!usada[k]) soltar(antes[k].widget);
  }
  mostradas_ = std::move(ahora);
}

}  // namespace tarvelo
