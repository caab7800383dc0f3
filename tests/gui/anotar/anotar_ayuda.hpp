#pragma once
// What the tests of "Anotar" look for on the page, and the accounts they add.

#include <QLabel>

#include "ayuda.hpp"
#include "comun/registros_de_prueba.hpp"
#include "modelo/libro.hpp"
#include "ui/shell/app.hpp"
#include "ui/anotar/form_gasto.hpp"
#include "ui/piezas/pulsable.hpp"

namespace prueba {

// The visible labels inside `raiz`, in widget order.
inline QStringList textos(QWidget* raiz) {
  QStringList t;
  for (QLabel* l : raiz->findChildren<QLabel*>()) {
    if (l->isVisibleTo(raiz) && !l->text().isEmpty()) t << l->text();
  }
  return t;
}

inline bool se_lee(QWidget* raiz, const QString& texto) { return textos(raiz).contains(texto); }

inline bool se_lee_algo_que_empieza(QWidget* raiz, const QString& comienzo) {
  for (const QString& t : textos(raiz)) {
    if (t.startsWith(comienzo)) return true;
  }
  return false;
}

// The labels of the listed row of purchase `id`: what its edit button stands beside.
inline QStringList fila_de(QWidget* raiz, tarvelo::Id id) {
  QWidget* editar = buscar(raiz, QStringLiteral("editar-%1").arg(id));
  return editar ? textos(editar->parentWidget()) : QStringList();
}

inline bool armado(tarvelo::Pulsable* b) { return b->property("clase") == "secundario"; }

inline void agregar_cuenta(tarvelo::TarveloApp& app, tarvelo::Id id, const char* nombre, tarvelo::TipoCuenta tipo,
                           tarvelo::Persona dueno) {
  app.libro.cuentas.push_back({id, nombre, tipo, dueno});
  app.libro.ultimo_id = std::max(app.libro.ultimo_id, id);
}

// The debt that purchase `gasto` created: `monto` owed to `acreedor` in `cuotas` installments.
inline tarvelo::Deuda deuda_de_gasto(tarvelo::Id id, tarvelo::Id gasto, const char* acreedor, tarvelo::Monto monto,
                                     std::uint32_t cuotas) {
  tarvelo::Deuda d = tarvelo::deuda(id, monto, std::nullopt, cuotas, acreedor);
  d.fecha = ahora_fijo;
  d.gasto_id = gasto;
  return d;
}

}  // namespace prueba
