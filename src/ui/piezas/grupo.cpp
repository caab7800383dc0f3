/*
 * Makes a frame of Pulsable options behave as one chooser with a single Tab stop. agregar adds
 * each option to the layout, keeps it behind a QPointer so destroyed options drop out of
 * opciones(), and installs the frame as its event filter. The filter turns unmodified arrow keys
 * into mover, which focuses and clicks the next shown option. It also reruns elegir_parada
 * whenever an option's "elegido" property changes or the option is shown or hidden.
 * fabrica_de_opciones gives screen readers a grouping role for the frame and a radio-button role
 * for checkable options.
 */
#include "ui/piezas/grupo.hpp"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>

#include "ui/piezas/accesible.hpp"
#include "ui/piezas/piezas.hpp"

namespace tarvelo {

namespace {

// A chip or an option: a radio button whose press (and toggle) chooses it, as a click does.
class OpcionAccesible : public BotonAccesible {
 public:
  explicit OpcionAccesible(QWidget* w) : BotonAccesible(w, QAccessible::RadioButton) {}
  // Adds checkability and the current checked state to the button's own state, so the option reads
  // as a radio button.
  QAccessible::State state() const override {
    QAccessible::State s = BotonAccesible::state();
    s.checkable = true;
    s.checked = boton()->isChecked();
    return s;
  }
};

}  // namespace

// Matches on the class name as a string and answers null for anything else; a Pulsable that is not
// checkable gets no radio role here.
QAccessibleInterface* fabrica_de_opciones(const QString& clase, QObject* o) {
  if (clase == QLatin1String("tarvelo::GrupoDeOpciones")) {
    return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Grouping);
  }
  if (clase == QLatin1String("tarvelo::Pulsable") && static_cast<Pulsable*>(o)->isCheckable()) {
    return new OpcionAccesible(static_cast<QWidget*>(o));
  }
  return nullptr;
}

GrupoDeOpciones::GrupoDeOpciones(const QString& nombre, QWidget* padre) : QFrame(padre) {
  instalar_accesibilidad();
  setAccessibleName(nombre);
}

void GrupoDeOpciones::agregar(Pulsable* opcion) {
  if (layout() != nullptr) layout()->addWidget(opcion);
  opciones_.emplace_back(opcion);
  opcion->installEventFilter(this);
  // Looking at the others only when this one may take their stop: a row of a thousand
  // accounts is built one chip at a time.
  if (opciones_.size() == 1 || opcion->elegido()) {
    elegir_parada();
  } else {
    opcion->setFocusPolicy(Qt::NoFocus);
  }
}

// Only detaches the filter from options still alive and empties the list; the widgets stay where
// they are.
void GrupoDeOpciones::vaciar() {
  for (const QPointer<Pulsable>& o : opciones_) {
    if (o) o->removeEventFilter(this);
  }
  opciones_.clear();
}

std::vector<Pulsable*> GrupoDeOpciones::opciones() const {
  std::vector<Pulsable*> v;
  for (const QPointer<Pulsable>& o : opciones_) {
    if (o) v.push_back(o);
  }
  return v;
}

// Qt's exclusive buttons do the same: only the checked one keeps the Tab stop, so Tab enters
// the group on the choice and leaves it with the next press.
void GrupoDeOpciones::elegir_parada() {
  const std::vector<Pulsable*> todas = opciones();
  Pulsable* parada = nullptr;
  // Keeps overwriting, so among several chosen, shown options the last one wins.
  for (Pulsable* o : todas) {
    if (o->elegido() && !o->isHidden()) parada = o;
  }
  for (Pulsable* o : todas) {
    if (parada == nullptr && !o->isHidden()) parada = o;
  }
  // If every option is hidden, parada stays null and no option keeps a Tab stop.
  for (Pulsable* o : todas) o->setFocusPolicy(o == parada ? Qt::TabFocus : Qt::NoFocus);
}

void GrupoDeOpciones::mover(Pulsable* desde, int paso) {
  const std::vector<Pulsable*> todas = opciones();
  const auto n = static_cast<int>(todas.size());
  int k = static_cast<int>(std::find(todas.begin(), todas.end(), desde) - todas.begin());
  for (int i = 0; i < n; ++i) {
    // Adding n keeps the index non-negative before the modulo: with n = 3, k = 0 and paso = -1
    // this gives (0 - 1 + 3) % 3 = 2, wrapping to the last option.
    k = (k + paso + n) % n;
    // Tries at most n steps; if every other option is hidden, it lands back on desde and the next
    // check does nothing.
    if (!todas[k]->isHidden()) break;
  }
  const QPointer<Pulsable> destino = todas[k];
  if (destino == desde) return;
  destino->setFocus(Qt::TabFocusReason);
  // Leaves 16 pixels of room above and below the option.
  if (QScrollArea* scroll = scroll_que_contiene(destino)) scroll->ensureWidgetVisible(destino, 0, 16);
  // Choosing by click makes a keyboard choice run the same handlers as a mouse choice.
  destino->click();
}

bool GrupoDeOpciones::eventFilter(QObject* o, QEvent* e) {
  auto* opcion = static_cast<Pulsable*>(o);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* tecla = static_cast<QKeyEvent*>(e);
      // Any modifier other than the keypad one lets the key through untouched, so keypad arrows
      // still move but Shift or Ctrl combinations do not.
      if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) break;
      // In right-to-left layouts Left and Right swap; Up and Down always go back and forth in list
      // order.
      const bool al_reves = layoutDirection() == Qt::RightToLeft;
      switch (tecla->key()) {
        case Qt::Key_Left:
          mover(opcion, al_reves ? 1 : -1);
          return true;
        case Qt::Key_Right:
          mover(opcion, al_reves ? -1 : 1);
          return true;
        case Qt::Key_Up:
          mover(opcion, -1);
          return true;
        case Qt::Key_Down:
          mover(opcion, 1);
          return true;
        default:
          break;
      }
      break;
    }
    case QEvent::DynamicPropertyChange:
      if (static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "elegido") elegir_parada();
      break;
    case QEvent::ShowToParent:
    // A hidden option cannot keep the stop, and a shown one may take it back.
    case QEvent::HideToParent:
      elegir_parada();
      break;
    default:
      break;
  }
  // Only the arrow keys handled above are consumed; every other event reaches the option.
  return QFrame::eventFilter(o, e);
}

}  // namespace tarvelo
