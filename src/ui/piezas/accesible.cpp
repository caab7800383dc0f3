#include "ui/piezas/accesible.hpp"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>

#include "ui/piezas/lista.hpp"
#include "ui/piezas/pulsable.hpp"

namespace tarvelo {

namespace {

constexpr char propiedad_rol[] = "rol_accesible";

class ConRol : public QAccessibleWidget {
 public:
  ConRol(QWidget* w, QAccessible::Role rol) : QAccessibleWidget(w, rol) {}
  QString text(QAccessible::Text t) const override {
    auto* etiqueta = qobject_cast<QLabel*>(widget());
    if (t == QAccessible::Name && etiqueta && widget()->accessibleName().isEmpty()) return etiqueta->text();
    return QAccessibleWidget::text(t);
  }
};

// A list's built row reads as its item, named as the rows not built yet are: screen readers
// then count every row of the list alike.
class FilaConstruida : public QAccessibleWidget {
 public:
  FilaConstruida(QWidget* w, ListaDeFilas* lista) : QAccessibleWidget(w, QAccessible::ListItem), lista_(lista) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && lista_) {
      const std::size_t i = lista_->indice_de(widget());
      if (i < lista_->cuantas()) return lista_->nombre_de_fila(i);
    }
    return QAccessibleWidget::text(t);
  }

 private:
  QPointer<ListaDeFilas> lista_;
};

// A sidebar item: a page of the list of pages, as the items of Qt's page lists and tab bars
// read. The page shown is selected and checked, so that it says so when the focus reaches it.
class ItemDePagina : public BotonAccesible {
 public:
  explicit ItemDePagina(QWidget* w) : BotonAccesible(w, QAccessible::ListItem) {}
  QAccessible::State state() const override {
    QAccessible::State s = BotonAccesible::state();
    const bool mostrada = static_cast<Pulsable*>(widget())->elegido();
    s.selectable = true;
    s.checkable = true;
    s.selected = mostrada;
    s.checked = mostrada;
    return s;
  }
};

// Window, explicit roles, list rows, sidebar items, styled boxes and scroll areas.
QAccessibleInterface* fabrica_de_cajas(const QString& clase, QObject* objeto) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (w == nullptr) return nullptr;
  // The window itself reads as one (AT-SPI's "frame"), which screen readers follow.
  if (w->isWindow()) return clase == QLatin1String("QWidget") ? new QAccessibleWidget(w, QAccessible::Window) : nullptr;
  if (const QVariant rol = w->property(propiedad_rol); rol.isValid()) {
    return new ConRol(w, static_cast<QAccessible::Role>(rol.toInt()));
  }
  if (auto* lista = qobject_cast<ListaDeFilas*>(w->parentWidget())) return new FilaConstruida(w, lista);
  if (clase == QLatin1String("tarvelo::Pulsable") && w->property("clase") == QLatin1String("nav")) {
    return new ItemDePagina(w);
  }
  // Asked once per class of the object, most derived first: Qt's own widgets built on a
  // frame (labels, stacks, scroll areas) have found their interface before "QFrame" comes.
  if (clase == QLatin1String("QFrame")) return new QAccessibleWidget(w, QAccessible::Grouping);
  if (clase == QLatin1String("QScrollArea") || clase == QLatin1String("QAbstractScrollArea")) {
    // Its children are then its child widgets, hidden ones too: the count does not change
    // when a scroll bar comes or goes, and an index past it gives none.
    return new QAccessibleWidget(w, QAccessible::Client);
  }
  return nullptr;
}

// Qt asks for an object's interface once per class of the object, from the most derived to
// QObject, and for each class asks the installed factories from the last installed to the
// first; Qt's own widgets' factory was installed by QApplication before ours, so ours is asked
// first for every class. Ours asks its parts in a fixed order: a list, then a chooser's
// pieces, then the rest, so that a row that is also a chip, say, reads the same whichever
// widget the program made first.
QAccessibleInterface* fabrica(const QString& clase, QObject* objeto) {
  for (auto* parte : {fabrica_de_listas, fabrica_de_opciones, fabrica_de_cajas}) {
    if (QAccessibleInterface* i = parte(clase, objeto)) return i;
  }
  return nullptr;
}

QAccessible::UpdateHandler anterior = nullptr;

// What screen readers are not told:
// - Tab into a list lands on the list for an instant before it hands the focus to a row. A
//   screen reader told the list has the focus searches its whole tree for the focused row
//   (Orca takes seconds on a hundred rows, and hangs on a thousand).
// - The caret of a field without the focus moves when the program sets its text. A screen
//   reader reads the event later, once the program may have given the field the focus: it
//   then takes the field as reached by that move, reads its text alone, and never announces
//   the field itself.
bool se_calla(const QAccessibleEvent* e) {
  switch (e->type()) {
    case QAccessible::Focus:
      return qobject_cast<ListaDeFilas*>(e->object()) != nullptr;
    case QAccessible::TextCaretMoved: {
      const auto* w = qobject_cast<const QWidget*>(e->object());
      return w != nullptr && !w->hasFocus();
    }
    default:
      return false;
  }
}

void filtrar_eventos(QAccessibleEvent* e) {
  if (se_calla(e)) return;
  if (anterior != nullptr) {
    anterior(e);
    return;
  }
  // Qt's own delivery to the platform has no function of its own: it is what
  // `updateAccessibility` does when no handler is installed. So ours steps aside for the
  // one event and comes back.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(e);
  QAccessible::installUpdateHandler(filtrar_eventos);
}

}  // namespace

QString BotonAccesible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
    QString nombre = boton()->text();
    return nombre.replace(QLatin1String("&&"), QLatin1String("&"));
  }
  return QAccessibleWidget::text(t);
}

QStringList BotonAccesible::actionNames() const { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

void BotonAccesible::doAction(const QString& accion) {
  if (accion == pressAction() || accion == toggleAction()) {
    boton()->click();
  } else {
    QAccessibleWidget::doAction(accion);
  }
}

QStringList BotonAccesible::keyBindingsForAction(const QString& accion) const {
  return accion == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
}

void instalar_accesibilidad() {
  // Qt forgets the installed factories when the application object goes (a test may make
  // another one), while the update handler stays for the whole process.
  static QPointer<QCoreApplication> instalada_en;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || instalada_en == app) return;
  instalada_en = app;
  QAccessible::installFactory(fabrica);
  const QAccessible::UpdateHandler previo = QAccessible::installUpdateHandler(filtrar_eventos);
  if (previo != filtrar_eventos) anterior = previo;
}

void dar_rol(QWidget* w, QAccessible::Role rol) { w->setProperty(propiedad_rol, static_cast<int>(rol)); }

void anunciar(QWidget* w) {
  if (!w->isVisible()) return;
  QAccessibleEvent alerta(w, QAccessible::Alert);
  QAccessible::updateAccessibility(&alerta);
}

void decir(QWidget* desde, const QString& texto) {
  if (desde == nullptr || !desde->isVisible()) return;
  QWidget* ventana = desde->window();
  auto* voz = ventana->findChild<QLabel*>(QStringLiteral("anuncio"), Qt::FindDirectChildrenOnly);
  if (voz == nullptr) {
    voz = new QLabel(ventana);
    voz->setObjectName(QStringLiteral("anuncio"));
    dar_rol(voz, QAccessible::Notification);
    // Nothing to see: no size, behind everything, and no mouse.
    voz->setGeometry(0, 0, 0, 0);
    voz->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  voz->hide();
  voz->setText(texto);
  voz->show();
  anunciar(voz);
}

}  // namespace tarvelo
