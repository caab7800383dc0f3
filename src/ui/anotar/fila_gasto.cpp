#include "ui/anotar/fila_gasto.hpp"

#include <algorithm>
#include <unordered_map>

#include <QBoxLayout>
#include <QLabel>

#include "modelo/gastos.hpp"
#include "ui/anotar/anotar_acciones.hpp"
#include "ui/anotar/anotar_partes.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/aviso.hpp"
#include "ui/piezas/flujo.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/piezas/piezas.hpp"

namespace tarvelo {

using estilo::rem;

QWidget* fila_de_gasto(TarveloApp& app, const VistaDeGasto& v) {
  auto* fila_gasto = new QFrame;
  fila_gasto->setProperty("clase", "seccion");
  auto* l = fila(fila_gasto, rem(0.75));
  l->setContentsMargins(rem(0.875), rem(0.625), rem(0.875), rem(0.625));

  auto* datos = que_crece();
  auto* col = columna(datos, rem(0.25));
  auto* detalle = texto_plano(QString::fromStdString(v.detalle));
  detalle->setWordWrap(true);
  col->addWidget(detalle);
  col->addWidget(leyenda(QString::fromStdString(v.leyenda)));
  auto* pildoras = new QWidget;
  auto* lp = new FilaQueSeParte(pildoras, rem(0.375));
  for (const PildoraDeParte& p : v.pildoras) {
    lp->addWidget(pildora(p.color, QString::fromStdString(p.texto)));
  }
  col->addWidget(pildoras);
  l->addWidget(datos, 1);

  auto* total = texto_plano(QString::fromStdString(v.total));
  total->setStyleSheet(QStringLiteral("font-weight: 600;"));
  l->addWidget(total);

  const Id id = v.id;
  Pulsable* editar = boton_icono(QStringLiteral("editar-%1").arg(id), iconos::lapiz);
  QObject::connect(editar, &Pulsable::pulsado, &app, [&app, id] { editar_gasto(app, id); });
  l->addWidget(editar);
  l->addWidget(boton_borrar(app, Registro{Registro::Tipo::Gasto, id}));
  return fila_gasto;
}

ListaDeGastos::ListaDeGastos(TarveloApp& app, QWidget* padre) : QWidget(padre), app_(app) {
  filas_ = columna(this, rem(0.75));
}

void ListaDeGastos::mostrar(const std::vector<const Gasto*>& gastos) {
  std::vector<VistaDeGasto> vistas = vistas_de_gastos(app_.libro, gastos);
  if (std::equal(vistas.begin(), vistas.end(), mostradas_.begin(), mostradas_.end(),
                 [](const VistaDeGasto& v, const Fila& f) { return v == f.vista; })) {
    return;
  }
  // A hand-edited document may repeat an identifier: every row shown before is kept track of.
  std::unordered_multimap<Id, Fila> antes;
  for (Fila& f : mostradas_) antes.emplace(f.vista.id, std::move(f));
  while (QLayoutItem* item = filas_->takeAt(0)) delete item;
  std::vector<Fila> ahora;
  ahora.reserve(vistas.size());
  for (VistaDeGasto& v : vistas) {
    const auto [desde, hasta] = antes.equal_range(v.id);
    const auto it = std::find_if(desde, hasta, [&v](const auto& par) { return par.second.vista == v; });
    if (it != hasta) {
      ahora.push_back(std::move(it->second));
      antes.erase(it);
    } else {
      QWidget* w = fila_de_gasto(app_, v);
      ahora.push_back({std::move(v), w});
    }
    filas_->addWidget(ahora.back().widget);
    ahora.back().widget->show();
  }
  for (auto& [id, f] : antes) soltar_widget(f.widget);
  mostradas_ = std::move(ahora);
}

}  // namespace tarvelo
