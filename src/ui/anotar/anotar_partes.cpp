/*
 * Draws the entry form's part rows. Each row has a header with a remove button, chips that pick an
 * account or borrowed money, and the amount input with its preview. FilasDePartes::mostrar
 * rebuilds the column from app.form_gasto.renglones, reusing the FilaDeParte already built for the
 * same amount input and releasing the rest. Each row's handlers pass its current number to
 * quitar_parte and poner_de_donde. items_de_donde builds the chip list once per redraw, shared by
 * every row.
 */
#include "ui/anotar/anotar_partes.hpp"

#include <algorithm>

#include <QBoxLayout>
#include <QLineEdit>
#include <QPointer>

#include <fmt/format.h>

#include "modelo/cuentas.hpp"
#include "ui/anotar/anotar_logica.hpp"
#include "ui/shell/app.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/elegir_vivo.hpp"
#include "ui/piezas/flujo.hpp"
#include "ui/anotar/form_gasto_renglones.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/piezas/piezas.hpp"

namespace tarvelo {

using estilo::rem;

std::vector<ItemElegir<Origen>> items_de_donde(const Libro& libro) {
  std::vector<ItemElegir<Origen>> items;
  // One item per account, plus the borrowed choice at the end.
  items.reserve(libro.cuentas.size() + 1);
  // The names are worked out once for the whole list.
  const NombresDeCuentas nombres(libro);
  for (const Cuenta& c : libro.cuentas) {
    items.push_back({Origen::de_cuenta(c.id), nombres.nombre(c.id), color_de_persona(c.dueno)});
  }
  items.push_back({Origen::prestada(), "Prestada", color_prestada});
  return items;
}

// One part row: the header with its remove button (from the second row on), the source
// chips and the amount line. Its click handlers read the row number of the last drawing.
class FilaDeParte : public QWidget {
 public:
  FilaDeParte(TarveloApp& app, QLineEdit* campo) : app_(app), campo_(campo) {
    // Half a rem between the border and the header stands for the row's top padding.
    auto* col = columna(this, rem(0.5));
    borde_ = new QFrame;
    borde_->setFixedHeight(1);
    borde_->setProperty("clase", "regla");
    col->addWidget(borde_);

    cabecera_ = new QWidget;
    auto* lc = fila(cabecera_, 0);
    lc->addWidget(leyenda(QStringLiteral("Y otra parte de")));
    lc->addStretch(1);
    quitar_ = boton_icono(QString(), iconos::basura);
    // numero_ is read at click time, so a row that moved up after a removal acts on its new
    // position.
    QObject::connect(quitar_, &Pulsable::pulsado, this, [this] { quitar_parte(app_, numero_); });
    lc->addWidget(quitar_);
    col->addWidget(cabecera_);

    // Chip ids embed the row number and the origin; the pick handler also passes the current
    // number.
    chips_ = new ChipsVivos<Origen>(
        QString(), [this](const Origen& o) { return QString::fromStdString(fmt::format("fuente-{}-{}", numero_, fmt_origen(o))); },
        [this](const Origen& o) { poner_de_donde(app_, numero_, o); });
    col->addWidget(chips_);

    auto* monto = new QWidget;
    auto* lm = fila(monto, rem(0.75));
    QFrame* entrada = entrada_monto(campo);
    entrada->setMaximumWidth(220);
    lm->addWidget(entrada, 1);
    lm->addWidget(vista_previa_monto(campo), 1);
    col->addWidget(monto);
  }

  // Null once the row's input is gone.
  QLineEdit* campo() const { return campo_; }

  void mostrar(std::size_t numero, const std::vector<ItemElegir<Origen>>& items, Origen elegido) {
    // A new row starts at the largest size_t, so its first mostrar always counts as renumbered.
    const bool renumerada = numero != numero_;
    numero_ = numero;
    // Row 0 has no border, header or remove button.
    borde_->setVisible(numero >= 1);
    cabecera_->setVisible(numero >= 1);
    quitar_->setObjectName(QStringLiteral("quitar-%1").arg(numero));
    // Accessible text counts from 1, so index 1 is "parte 2".
    const QString parte = QStringLiteral("parte %1").arg(numero + 1);
    quitar_->setAccessibleDescription(parte);
    chips_->setAccessibleName(numero == 0 ? QStringLiteral("¿De dónde salió la plata?")
                                          : QStringLiteral("Y otra parte de"));
    if (campo_) campo_->setAccessibleName(numero == 0 ? QStringLiteral("Cuánto") : QStringLiteral("Cuánto, ") + parte);
    chips_->mostrar(items, elegido);
    // Chip names embed the number, so they are redone only when it changed.
    if (renumerada) chips_->renombrar();
  }

 private:
  TarveloApp& app_;
  // QPointer becomes null when the input is deleted, which FilasDePartes::mostrar checks before
  // reusing the row.
  QPointer<QLineEdit> campo_;
  std::size_t numero_ = static_cast<std::size_t>(-1);
  QFrame* borde_;
  QWidget* cabecera_;
  Pulsable* quitar_;
  ChipsVivos<Origen>* chips_;
};

FilasDePartes::FilasDePartes(TarveloApp& app, QWidget* padre) : QWidget(padre), app_(app) {
  columna_ = columna(this, rem(0.75));
}

void FilasDePartes::mostrar() {
  const std::vector<ParteForm>& renglones = app_.form_gasto.renglones;
  const std::vector<ItemElegir<Origen>> items = items_de_donde(app_.libro);

  std::unordered_map<QLineEdit*, FilaDeParte*> vigentes;
  while (QLayoutItem* item = columna_->takeAt(0)) delete item;
  for (std::size_t i = 0; i < renglones.size(); ++i) {
    QLineEdit* campo = renglones[i].campo_monto;
    FilaDeParte* f;
    // A row is reused only if it still holds this same input. If an input was deleted and a new
    // one was created at the same address, the old row holds a null pointer, so a new row is made.
    if (auto it = filas_.find(campo); it != filas_.end() && it->second->campo() == campo) {
      f = it->second;
      filas_.erase(it);
    } else {
      f = new FilaDeParte(app_, campo);
    }
    f->mostrar(i, items, renglones[i].origen);
    columna_->addWidget(f);
    f->show();
    vigentes.emplace(campo, f);
  }
  for (auto& [campo, f] : filas_) soltar(f);  // rows removed from the form
  // Keyed by input, so the next call finds each row by its amount field.
  filas_ = std::move(vigentes);
}

}  // namespace tarvelo
