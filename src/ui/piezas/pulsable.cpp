#include "ui/piezas/pulsable.hpp"

#include <cstring>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/piezas/estilo.hpp"
#include "ui/piezas/accesible.hpp"

namespace tarvelo {

namespace {

// The corner radius of each look, for the focus mark drawn inside it.
int radio_de(const QVariant& clase) {
  const QString c = clase.toString();
  return c == QLatin1String("secundario") || c == QLatin1String("icono") ? 8 : 12;
}

// What the user last did, seen by the whole program: as desktop toolkits do, the focus mark
// shows while the keyboard is in use and hides at the next click, so that a page opened by a
// click, or a focus given by the program, marks nothing.
class UltimoGesto : public QObject {
 public:
  using QObject::QObject;
  bool teclado = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
        poner(true);
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
        poner(false);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void poner(bool con_teclado) {
    if (con_teclado == teclado) return;
    teclado = con_teclado;
    if (QWidget* foco = QApplication::focusWidget()) foco->update();
  }
};

UltimoGesto* ultimo_gesto() {
  static QPointer<UltimoGesto> vigia;
  if (!vigia && qApp != nullptr) {
    vigia = new UltimoGesto(qApp);
    qApp->installEventFilter(vigia);
  }
  return vigia;
}

}  // namespace

bool foco_con_teclado() {
  const UltimoGesto* g = ultimo_gesto();
  return g != nullptr && g->teclado;
}

Pulsable::Pulsable(const QString& id, const char* clase, QWidget* padre) : QAbstractButton(padre) {
  setObjectName(id);
  setProperty("clase", clase);
  setProperty("elegido", false);
  setCheckable(std::strcmp(clase, "chip") == 0 || std::strcmp(clase, "opcion") == 0);
  setAttribute(Qt::WA_Hover);
  setAttribute(Qt::WA_StyledBackground);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Reached by Tab, never taken by a click: clicking a chip leaves the caret where it was.
  setFocusPolicy(Qt::TabFocus);
  ultimo_gesto();
  instalar_accesibilidad();
  connect(this, &QAbstractButton::clicked, this, &Pulsable::pulsado);
  // A toggle that does not come from `poner_elegido` (the accessibility layer's "toggle")
  // is a request to choose: the state goes back and the button reports a click.
  connect(this, &QAbstractButton::toggled, this, [this](bool marcado) {
    if (marcado == elegido()) return;
    setChecked(elegido());
    click();
  });
}

void Pulsable::poner_elegido(bool elegido) { poner_estado(this, "elegido", elegido); }

void Pulsable::poner_nombre(const QString& nombre) {
  nombre_ = nombre;
  nombrar();
}

void Pulsable::nombrar() {
  QString nombre = rotulo && !rotulo->isHidden() ? rotulo->text() : nombre_;
  // Qt's button text is read for mnemonics: a typed "&" stays a plain "&".
  nombre.replace(QLatin1Char('&'), QLatin1String("&&"));
  if (nombre != text()) setText(nombre);
}

bool Pulsable::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::DynamicPropertyChange: {
      const QByteArray propiedad = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
      if (propiedad == "elegido" && isCheckable()) setChecked(elegido());
      // The stylesheet's 1 px border is drawn inside the box: the content stays clear of it.
      if (propiedad == "clase") {
        const QString c = property("clase").toString();
        const int borde = c == QLatin1String("chip") || c == QLatin1String("secundario") ? 1 : 0;
        setContentsMargins(borde, borde, borde, borde);
      }
      break;
    }
    // A label's new text or visibility reaches its button as a layout request.
    case QEvent::LayoutRequest:
    case QEvent::Polish:
    case QEvent::Show:
      nombrar();
      break;
    default:
      break;
  }
  return QAbstractButton::event(e);
}

void Pulsable::paintEvent(QPaintEvent*) {
  QStyleOption opcion;
  opcion.initFrom(this);
  QPainter p(this);
  style()->drawPrimitive(QStyle::PE_Widget, &opcion, &p, this);
  if (!hasFocus() || !foco_con_teclado()) return;
  // The focus mark: a ring inside the edge, dark on a light fill and light on a dark one.
  const bool claro = property("clase") == QLatin1String("principal") || elegido();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(estilo::color(claro ? estilo::sobre_claro : estilo::texto), 2));
  p.setBrush(Qt::NoBrush);
  const int r = radio_de(property("clase")) - 2;
  p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), r, r);
}

void Pulsable::keyPressEvent(QKeyEvent* e) {
  const bool solo = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && solo) {
    if (!e->isAutoRepeat()) click();
    e->accept();
    return;
  }
  QAbstractButton::keyPressEvent(e);
}

void Pulsable::mouseDoubleClickEvent(QMouseEvent* e) {
  if (repetible_) {
    QAbstractButton::mouseDoubleClickEvent(e);
    return;
  }
  // The press that ends a double-click: taken, so that its release is no click.
  e->accept();
}

void poner_estado(QWidget* w, const char* propiedad, const QVariant& valor) {
  if (w->property(propiedad) == valor) return;
  w->setProperty(propiedad, valor);
  // Rules that select on the property also colour the labels inside.
  QStyle* s = w->style();
  s->unpolish(w);
  s->polish(w);
  for (QWidget* hijo : w->findChildren<QWidget*>()) {
    s->unpolish(hijo);
    s->polish(hijo);
  }
  w->update();
}

}  // namespace tarvelo
