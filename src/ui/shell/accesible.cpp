#include "ui/shell/accesible.hpp"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QPointer>

#include "ui/piezas/lista.hpp"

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

QAccessibleInterface* fabrica(const QString& clase, QObject* objeto) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (w == nullptr) return nullptr;
  // The window itself reads as one (AT-SPI's "frame"), which screen readers follow.
  if (w->isWindow()) return clase == QLatin1String("QWidget") ? new QAccessibleWidget(w, QAccessible::Window) : nullptr;
  if (const QVariant rol = w->property(propiedad_rol); rol.isValid()) {
    return new ConRol(w, static_cast<QAccessible::Role>(rol.toInt()));
  }
  if (auto* lista = qobject_cast<ListaDeFilas*>(w->parentWidget())) return new FilaConstruida(w, lista);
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

}  // namespace

void instalar_accesibilidad() { QAccessible::installFactory(fabrica); }

void dar_rol(QWidget* w, QAccessible::Role rol) { w->setProperty(propiedad_rol, static_cast<int>(rol)); }

void anunciar(QWidget* w) {
  if (!w->isVisible()) return;
  QAccessibleEvent alerta(w, QAccessible::Alert);
  QAccessible::updateAccessibility(&alerta);
}

}  // namespace tarvelo
