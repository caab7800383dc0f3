#include "ui/plata/plata_listas.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QBoxLayout>
#include <QLabel>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "fechas/fechas.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/plata/plata_acciones.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/aviso.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

QLabel* cifra(const QString& texto, estilo::Rgb color, const char* clase) {
  QLabel* l = texto_plano(texto);
  l->setProperty("clase", clase);
  poner_tono(l, color);
  return l;
}

// An account row: the name takes the width the figure and the pencil leave, wrapping. When
// that is too narrow for it (a half-page column, a card that owes millions) the figure goes
// under the name, at the right, so that neither is cut.
class RenglonDeCuenta : public QLayout {
 public:
  RenglonDeCuenta(QWidget* padre, int espacio) : QLayout(padre), espacio_(espacio) { setContentsMargins(0, 0, 0, 0); }
  ~RenglonDeCuenta() override { qDeleteAll(items_); }

  void addItem(QLayoutItem* item) override { items_.append(item); }
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int i) const override { return items_.value(i); }
  QLayoutItem* takeAt(int i) override { return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr; }
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
  bool hasHeightForWidth() const override { return true; }
  // The page's layouts ask each row many times for a few widths, and each answer shapes
  // the name: the answers are kept until a label, a font or the figure changes.
  int heightForWidth(int ancho) const override {
    return altos_.alto(ancho, [this](int a) { return acomodar(QRect(0, 0, a, 0), false); });
  }
  void invalidate() override {
    altos_.olvidar();
    palabra_.reset();
    QLayout::invalidate();
  }
  QSize minimumSize() const override { return {derecha()->sizeHint().width(), 0}; }
  QSize sizeHint() const override {
    const int ancho = nombre()->sizeHint().width() + espacio_ + derecha()->sizeHint().width();
    return {ancho, heightForWidth(ancho)};
  }
  void setGeometry(const QRect& r) override {
    QLayout::setGeometry(r);
    acomodar(r, true);
  }

 private:
  QLayoutItem* nombre() const { return items_.at(0); }
  QLayoutItem* derecha() const { return items_.at(1); }

  // The name's longest word and what stands beside it ("tarjeta").
  int palabra_mas_ancha() const {
    if (!palabra_) palabra_ = medir_palabra_mas_ancha();
    return *palabra_;
  }
  int medir_palabra_mas_ancha() const {
    const QList<QLabel*> rotulos = nombre()->widget()->findChildren<QLabel*>();
    if (rotulos.isEmpty()) return 0;
    const QFontMetrics m = rotulos.front()->fontMetrics();
    int ancho = 0;
    for (const QString& palabra : rotulos.front()->text().split(QLatin1Char(' '))) {
      ancho = std::max(ancho, m.horizontalAdvance(palabra));
    }
    for (int i = 1; i < rotulos.size(); ++i) ancho += espacio_ + rotulos[i]->sizeHint().width();
    return ancho + 2;  // 2: rounding
  }

  int acomodar(const QRect& r, bool mover) const {
    if (items_.size() < 2) return 0;
    const QSize d = derecha()->sizeHint();
    const int al_lado = r.width() - d.width() - espacio_;
    // Beside the figure only where its longest word fits: a word wider than its line is cut.
    const int justo = std::min(nombre()->sizeHint().width(), std::max(rem(6), palabra_mas_ancha()));
    if (al_lado >= justo) {
      const int alto_nombre = nombre()->heightForWidth(al_lado);
      const int alto = std::max(alto_nombre, d.height());
      if (mover) {
        nombre()->setGeometry(QRect(r.x(), r.y() + (alto - alto_nombre) / 2, al_lado, alto_nombre));
        derecha()->setGeometry(QRect(r.right() + 1 - d.width(), r.y() + (alto - d.height()) / 2, d.width(), d.height()));
      }
      return alto;
    }
    const int alto_nombre = nombre()->heightForWidth(r.width());
    if (mover) {
      nombre()->setGeometry(QRect(r.x(), r.y(), r.width(), alto_nombre));
      derecha()->setGeometry(QRect(r.right() + 1 - d.width(), r.y() + alto_nombre, d.width(), d.height()));
    }
    return alto_nombre + d.height();
  }

  QList<QLayoutItem*> items_;
  int espacio_;
  AltosPorAnchoDe<8> altos_;
  mutable std::optional<int> palabra_;
};

}  // namespace

QWidget* renglon_de_cuenta(TarveloApp& app, const VistaDeCuenta& c, const std::string& dueno) {
  auto* fila_cuenta = new QWidget;
  auto* l = new RenglonDeCuenta(fila_cuenta, rem(0.5));
  // "tarjeta" stays beside the name, so that what a card owes has the whole line under it.
  auto* izquierda = new QWidget;
  auto* li = fila(izquierda, rem(0.5));
  li->setAlignment({});
  auto* nombre = texto_plano(q(c.nombre));
  nombre->setWordWrap(true);
  li->addWidget(nombre);
  if (c.tarjeta) li->addWidget(leyenda(QStringLiteral("tarjeta")), 0, Qt::AlignVCenter);
  li->addStretch(1);
  l->addWidget(izquierda);

  auto* derecha = new QWidget;
  auto* ld = fila(derecha, rem(0.5));
  ld->addWidget(cifra(q(c.figura), c.color, "cifra-cuenta"));
  const Id id = c.id;
  Pulsable* lapiz = boton_icono(QStringLiteral("cuenta-%1").arg(id), iconos::lapiz);
  // The card around the row tells whose account it is; a screen reader hears it: two people's
  // "Efectivo" would read alike.
  lapiz->setAccessibleDescription(q(fmt::format("{} ({}), {}", c.nombre, dueno, c.figura)));
  QObject::connect(lapiz, &Pulsable::pulsado, &app, [&app, id] { al_editar_cuenta(app, id); });
  ld->addWidget(lapiz);
  l->addWidget(derecha);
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
  total_ = new CifraEntera;
  total_->setObjectName(QStringLiteral("total-%1").arg(mostrar_persona(persona)));
  total_->setProperty("clase", "total-persona");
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
  poner_tono(total_, v.total_en_rojo ? std::optional(estilo::rojo) : std::nullopt);
  if (v.cuentas == mostradas_ && v.nombre == dueno_mostrado_) return;
  for (QWidget* w : widgets_) soltar(w);
  widgets_.clear();
  for (const VistaDeCuenta& c : v.cuentas) {
    widgets_.push_back(renglon_de_cuenta(app_, c, v.nombre));
    filas_->addWidget(widgets_.back());
    widgets_.back()->show();
  }
  mostradas_ = v.cuentas;
  dueno_mostrado_ = v.nombre;
}

namespace {

// A movement's row, which keeps what it reads to tell whether a refresh changes it.
class FilaDeMovimiento : public QFrame {
 public:
  explicit FilaDeMovimiento(const FilaMovimiento& m) : vista(m) {}
  const FilaMovimiento vista;
};

}  // namespace

QWidget* fila_de_movimiento(TarveloApp& app, const FilaMovimiento& m) {
  auto* caja = new FilaDeMovimiento(m);
  caja->setProperty("clase", "seccion");
  auto* l = fila(caja, rem(0.75));
  // Each item is centred on its own: a layout centred as a whole takes the height of its
  // one-line hint and cuts a detail that wraps.
  l->setAlignment({});
  l->setContentsMargins(rem(0.875), rem(0.5), rem(0.875), rem(0.5));
  l->addWidget(punto(m.color_punto), 0, Qt::AlignVCenter);

  auto* datos = que_crece();
  QSizePolicy politica = datos->sizePolicy();
  politica.setHeightForWidth(true);
  datos->setSizePolicy(politica);
  auto* col = columna(datos, 0);
  auto* concepto = texto_plano(q(m.concepto));
  concepto->setWordWrap(true);
  col->addWidget(concepto);
  col->addWidget(leyenda(q(fecha_corta(m.fecha.fecha) + " · " + m.detalle)));
  l->addWidget(datos, 1);

  l->addWidget(cifra(q(formatear_monto(m.monto)), m.color_monto, "cifra-movimiento"), 0, Qt::AlignVCenter);
  Pulsable* borrar = boton_borrar(app, m.registro);
  borrar->setAccessibleDescription(q(m.concepto + ", " + formatear_monto(m.monto)));
  l->addWidget(borrar, 0, Qt::AlignVCenter);
  return caja;
}

FilasDeMovimientos::FilasDeMovimientos(TarveloApp& app, QWidget* lista) : app_(app), lista_(lista) {}

std::uint64_t FilasDeMovimientos::clave(std::size_t i) const {
  const Registro& r = filas_[i].registro;
  return (static_cast<std::uint64_t>(r.tipo) << 56) ^ r.id;
}

int FilasDeMovimientos::alto(std::size_t, int ancho) {
  return altos_.alto(ancho, [this](int a) {
    if (muestra_ == nullptr) {
      FilaMovimiento m;
      m.concepto = "X";
      m.detalle = "X";
      m.color_monto = estilo::texto;
      muestra_ = fila_de_movimiento(app_, m);
      preparar_muestra(lista_, muestra_);
    }
    return muestra_->heightForWidth(a);
  });
}

bool FilasDeMovimientos::igual(std::size_t i, QWidget* fila) {
  return static_cast<FilaDeMovimiento*>(fila)->vista == filas_[i];
}

QString FilasDeMovimientos::nombre(std::size_t i) const {
  const FilaMovimiento& m = filas_[i];
  return QString::fromStdString(m.concepto + ", " + fecha_corta(m.fecha.fecha) + " · " + m.detalle + ", " +
                                formatear_monto(m.monto));
}

bool FilasDeMovimientos::contiene(std::size_t i, const QString& id) const {
  return id == id_de_borrar(filas_[i].registro);
}

}  // namespace tarvelo
