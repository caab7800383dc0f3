#include "ui/shell/accesible.hpp"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace tarvelo {

namespace {

QAccessibleInterface* fabrica(const QString& clase, QObject* objeto) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (w == nullptr || w->isWindow()) return nullptr;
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

}  // namespace tarvelo
