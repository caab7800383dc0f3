#include "ui/anotar/fila_gasto.hpp"

#include <algorithm>
#include <cmath>

#include <QLabel>
#include <QPainter>
#include <QTextLayout>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "modelo/gastos.hpp"
#include "ui/anotar/anotar_acciones.hpp"
#include "ui/anotar/anotar_partes.hpp"
#include "ui/piezas/aislado.hpp"
#include "ui/piezas/flujo.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/aviso.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

// A text that wraps at word boundaries and, when one word is longer than its line (a pasted
// link), inside that word too, so that no part of it is cut off.
class TextoQueSeParte : public QLabel {
 public:
  explicit TextoQueSeParte(const QString& texto) : QLabel(texto) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
  }
  int heightForWidth(int ancho) const override { return componer(ancho, nullptr); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    componer(width(), &p);
  }

 private:
  // Lays the text out at `ancho` and, given a painter, draws it; returns the height taken.
  int componer(int ancho, QPainter* p) const {
    const QMargins m = contentsMargins();
    QString lineas = text();
    lineas.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout capa(lineas, font());
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    capa.setTextOption(opcion);
    qreal y = 0;
    capa.beginLayout();
    for (QTextLine linea = capa.createLine(); linea.isValid(); linea = capa.createLine()) {
      linea.setLineWidth(std::max(1, ancho - m.left() - m.right()));
      linea.setPosition(QPointF(0, y));
      y += linea.height();
    }
    capa.endLayout();
    if (p != nullptr) capa.draw(p, QPointF(m.left(), m.top()));
    return static_cast<int>(std::ceil(y)) + m.top() + m.bottom();
  }
};

// A purchase row placed by hand: the texts and pills take the width the total and the two
// buttons leave, and the row is as tall as they need at that width. Its height is kept
// for the width it was measured at until a child changes (the delete button arming).
class FilaDeGasto : public AltoRecordado {
 public:
  FilaDeGasto(TarveloApp& app, const VistaDeGasto& v) : vista_(v) {
    setProperty("clase", "seccion");
    detalle_ = new TextoQueSeParte(texto_en_pantalla(v.detalle));
    detalle_->setParent(this);
    leyenda_ = new TextoQueSeParte(texto_en_pantalla(v.leyenda));
    leyenda_->setProperty("clase", "leyenda");
    leyenda_->setParent(this);
    for (const PildoraDeParte& p : v.pildoras) {
      Pildora* pildora_parte = pildora(p.color, texto_en_pantalla(p.texto));
      pildora_parte->rotulo->setWordWrap(true);  // a pill wider than the row wraps, never cut
      pildora_parte->setParent(this);
      pildoras_.append(pildora_parte);
    }
    total_ = texto_plano(QString::fromStdString(v.total));
    total_->setProperty("clase", "total-fila");
    total_->setParent(this);
    const Id id = v.id;
    editar_ = boton_icono(id_de_editar(id), iconos::lapiz);
    QObject::connect(editar_, &Pulsable::pulsado, &app, [&app, id] { editar_gasto(app, id); });
    editar_->setParent(this);
    borrar_ = boton_borrar(app, Registro{Registro::Tipo::Gasto, id});
    // What the two buttons act on, for a screen reader.
    const QString que_es = QString::fromStdString(v.detalle + ", " + v.total);
    editar_->setAccessibleDescription(que_es);
    borrar_->setAccessibleDescription(que_es);
    borrar_->setParent(this);
  }
  const VistaDeGasto& vista() const { return vista_; }

 protected:
  int medir(int ancho) const override {
    auto* yo = const_cast<FilaDeGasto*>(this);
    yo->ensurePolished();  // the stylesheet's fonts first
    return yo->acomodar(ancho, false);
  }
  void colocar() override { acomodar(width(), true); }

 private:
  // The height the row takes at `ancho`; with `mover`, the children go to their places.
  int acomodar(int ancho, bool mover) {
    const int lado = rem(0.875);
    const int arriba = rem(0.625);
    const int hueco = rem(0.75);
    const QWidget* derecha[] = {total_, editar_, borrar_};
    int ancho_derecha = 0;
    int alto_derecha = 0;
    for (const QWidget* w : derecha) {
      const QSize s = w->sizeHint();
      ancho_derecha += hueco + s.width();
      alto_derecha = std::max(alto_derecha, s.height());
    }
    const int ancho_datos = std::max(0, ancho - 2 * lado - ancho_derecha);

    // The column of texts and pills, 0.25 rem apart.
    const int alto_detalle = detalle_->heightForWidth(ancho_datos);
    const int alto_leyenda = leyenda_->heightForWidth(ancho_datos);
    int alto_datos = alto_detalle + rem(0.25) + alto_leyenda;
    const int alto_pildoras = acomodar_en_renglones(pildoras_, QRect(0, 0, ancho_datos, 0), rem(0.375), false, false);
    if (alto_pildoras > 0) alto_datos += rem(0.25) + alto_pildoras;
    const int alto_interior = std::max(alto_datos, alto_derecha);
    if (mover) {
      int y = arriba + (alto_interior - alto_datos) / 2;
      detalle_->setGeometry(lado, y, ancho_datos, alto_detalle);
      y += alto_detalle + rem(0.25);
      leyenda_->setGeometry(lado, y, ancho_datos, alto_leyenda);
      y += alto_leyenda + rem(0.25);
      acomodar_en_renglones(pildoras_, QRect(lado, y, ancho_datos, 0), rem(0.375), false, true);
      int x = ancho - lado;
      for (int i = 2; i >= 0; --i) {
        QWidget* w = const_cast<QWidget*>(derecha[i]);
        const QSize s = w->sizeHint();
        x -= s.width();
        w->setGeometry(QRect(QPoint(x, arriba + (alto_interior - s.height()) / 2), s));
        x -= hueco;
      }
    }
    return alto_interior + 2 * arriba;
  }

  VistaDeGasto vista_;
  QLabel* detalle_;
  QLabel* leyenda_;
  QList<QWidget*> pildoras_;
  QLabel* total_;
  Pulsable* editar_;
  Pulsable* borrar_;
};

}  // namespace

QString id_de_editar(Id gasto) { return QStringLiteral("editar-%1").arg(gasto); }

QWidget* fila_de_gasto(TarveloApp& app, const VistaDeGasto& v) { return new FilaDeGasto(app, v); }

FilasDeGastos::FilasDeGastos(TarveloApp& app, QWidget* lista) : app_(app), lista_(lista) {}

void FilasDeGastos::poner(const std::vector<const Gasto*>& gastos) {
  const Gasto* base = app_.libro.gastos.data();
  gastos_.clear();
  gastos_.reserve(gastos.size());
  for (const Gasto* g : gastos) gastos_.push_back({static_cast<std::size_t>(g - base), g->id});
}

const Gasto* FilasDeGastos::gasto(std::size_t i) const {
  const Referencia& r = gastos_[i];
  const auto& todos = app_.libro.gastos;
  return r.indice < todos.size() && todos[r.indice].id == r.id ? &todos[r.indice] : nullptr;
}

std::optional<VistaDeGasto> FilasDeGastos::vista(std::size_t i) const {
  const Gasto* g = gasto(i);
  if (g == nullptr) return std::nullopt;
  return vista_de_gasto(app_.libro, *g, deuda_ligada(app_.libro, g->id));
}

int FilasDeGastos::alto(std::size_t, int ancho) {
  if (muestra_ == nullptr) {
    const VistaDeGasto v{.id = 0,
                         .detalle = "X",
                         .leyenda = "lun 01/01 00:00",
                         .pildoras = {{color_de_cuenta(nullptr), "Efectivo $1.000"}},
                         .total = "$1.000"};
    muestra_ = fila_de_gasto(app_, v);
    preparar_muestra(lista_, muestra_);
  }
  return muestra_->heightForWidth(ancho);  // a purchase row keeps its heights by width
}

QWidget* FilasDeGastos::construir(std::size_t i) {
  const std::optional<VistaDeGasto> v = vista(i);
  return v ? fila_de_gasto(app_, *v) : nullptr;
}

bool FilasDeGastos::igual(std::size_t i, QWidget* fila) {
  const std::optional<VistaDeGasto> v = vista(i);
  return v && static_cast<FilaDeGasto*>(fila)->vista() == *v;
}

QString FilasDeGastos::nombre(std::size_t i) const {
  const Gasto* g = gasto(i);
  if (g == nullptr) return {};
  return QString::fromStdString(fmt::format("{}, {}", g->detalle, formatear_monto(total_de_gasto(*g))));
}

bool FilasDeGastos::contiene(std::size_t i, const QString& id) const {
  const Id n = gastos_[i].id;
  return id == id_de_editar(n) || id == id_de_borrar({Registro::Tipo::Gasto, n});
}

}  // namespace tarvelo
