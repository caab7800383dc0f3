#pragma once
// What the tests of "Deudas" build and look for: debts, the page opened on them, a card.

#include <QLabel>
#include <QScrollArea>

#include "anotar/anotar_ayuda.hpp"
#include "comun/registros_de_prueba.hpp"
#include "ui/shell/app.hpp"

namespace prueba {

using namespace std::chrono_literals;

using tarvelo::deuda;

inline void pagar(tarvelo::Deuda& d, tarvelo::Id id, tarvelo::Monto monto, tarvelo::Id de = 1) {
  d.pagos.push_back(tarvelo::Pago{id, ahora_fijo, monto, de});
}

inline constexpr tarvelo::Fecha dia_de_diciembre(unsigned d) {
  return tarvelo::Fecha{2025y, std::chrono::December, std::chrono::day{d}};
}

// The book's debts replaced by `deudas` (identifiers counted past them), shown on "Deudas".
inline void mostrar_deudas(tarvelo::TarveloApp& app, tarvelo::Registros<tarvelo::Deuda> deudas, tarvelo::Id ultimo_id = 500) {
  app.libro.deudas = std::move(deudas);
  app.libro.ultimo_id = std::max(app.libro.ultimo_id, ultimo_id);
  ir(app, tarvelo::Pantalla::Deudas);
  QCoreApplication::processEvents();
}

// The card of debt `id`, when it is built and shown.
inline QWidget* tarjeta(QWidget* raiz, tarvelo::Id id) { return buscar(raiz, QStringLiteral("deuda-%1").arg(id)); }

// The cards shown, top to bottom, by debt identifier.
inline std::vector<tarvelo::Id> tarjetas_en_orden(QWidget* raiz, const QString& lista) {
  std::vector<std::pair<int, tarvelo::Id>> en_y;
  QWidget* l = buscar(raiz, lista);
  if (!l) return {};
  for (QWidget* w : l->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!w->isVisibleTo(raiz) || !w->objectName().startsWith(QStringLiteral("deuda-"))) continue;
    en_y.emplace_back(w->y(), w->objectName().mid(6).toULongLong());
  }
  std::sort(en_y.begin(), en_y.end());
  std::vector<tarvelo::Id> ids;
  for (const auto& [y, id] : en_y) ids.push_back(id);
  return ids;
}

}  // namespace prueba
