// What screen readers see of a `ListaDeFilas`: a list whose children are all its rows, in
// screen order, as Qt's item views show rows they have not drawn. A built row is its own
// widget; a row not built is a stand-in item that reads the row's name.
#include <QAccessibleWidget>
#include <QPointer>

#include "ui/piezas/accesible.hpp"
#include "ui/piezas/lista.hpp"

namespace tarvelo {

namespace {

class FilaSinConstruir : public QAccessibleInterface {
 public:
  FilaSinConstruir(ListaDeFilas* lista, std::size_t i) : lista_(lista), i_(i) {}
  ListaDeFilas* lista() const { return lista_; }
  std::size_t indice() const { return i_; }

  bool isValid() const override { return lista_ && i_ < lista_->cuantas(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return lista_ ? lista_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return lista_ ? QAccessible::queryAccessibleInterface(lista_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // Only the name is given; every other text is empty.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? lista_->nombre_de_fila(i_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Screen readers take rectangles in screen coordinates, so the row's place in the list is mapped
  // out. Example: a row at (0, 300) in a list whose top-left is at (100, 50) on screen reads as
  // (100, 350).
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = lista_->lugar(i_);
    return {lista_->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.offscreen = true;
    return s;
  }

 private:
  QPointer<ListaDeFilas> lista_;
  std::size_t i_;
};

class ListaAccesible : public QAccessibleWidget {
 public:
  explicit ListaAccesible(ListaDeFilas* lista) : QAccessibleWidget(lista, QAccessible::List) {}

  // One child per row, built or not, so readers count the whole list.
  int childCount() const override { return static_cast<int>(lista()->cuantas()); }

  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    const auto fila = static_cast<std::size_t>(i);
    if (QWidget* w = lista()->fila(fila)) return QAccessible::queryAccessibleInterface(w);
    auto& suplentes = lista()->suplentes();
    if (const auto it = suplentes.find(fila); it != suplentes.end()) {
      if (QAccessibleInterface* hecho = QAccessible::accessibleInterface(it->second)) return hecho;
    }
    auto* nuevo = new FilaSinConstruir(lista(), fila);
    suplentes[fila] = QAccessible::registerAccessibleInterface(nuevo);
    return nuevo;
  }

  int indexOfChild(const QAccessibleInterface* hijo) const override {
    if (hijo == nullptr) return -1;
    if (const auto* s = dynamic_cast<const FilaSinConstruir*>(hijo)) {
      return s->lista() == lista() && s->isValid() ? static_cast<int>(s->indice()) : -1;
    }
    auto* w = qobject_cast<QWidget*>(hijo->object());
    if (w == nullptr) return -1;
    // `indice_de` finds the row that holds `w`, and the check keeps only the row widget itself,
    // since `child` hands out whole rows and never a widget inside one.
    const std::size_t i = lista()->indice_de(w);
    return i < lista()->cuantas() && lista()->fila(i) == w ? static_cast<int>(i) : -1;
  }

 private:
  ListaDeFilas* lista() const { return static_cast<ListaDeFilas*>(widget()); }
};

}  // namespace

// Answers only for `ListaDeFilas` widgets and gives null for any other class.
QAccessibleInterface* fabrica_de_listas(const QString& clase, QObject* objeto) {
  if (clase == QLatin1String("tarvelo::ListaDeFilas") && objeto && objeto->isWidgetType()) {
    return new ListaAccesible(static_cast<ListaDeFilas*>(objeto));
  }
  return nullptr;
}

void olvidar_suplentes(ListaDeFilas& lista) {
  for (const auto& [i, id] : lista.suplentes()) QAccessible::deleteAccessibleInterface(id);
  lista.suplentes().clear();
}

void olvidar_suplente(ListaDeFilas& lista, std::size_t i) {
  if (const auto it = lista.suplentes().find(i); it != lista.suplentes().end()) {
    QAccessible::deleteAccessibleInterface(it->second);
    lista.suplentes().erase(it);
  }
}

}  // namespace tarvelo
