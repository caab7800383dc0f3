/*
 * Builds the "Nueva deuda" section: who and why, the payment-mode choice, one row with the amount,
 * due date and the two installments fields, the installments caption, and a footer with the
 * receiving-account chips and the button. The inputs are made in `app.form_deuda`; this widget
 * only places them and keeps pointers to the parts that `mostrar` switches. `mostrar` reads
 * `en_cuotas` and `entro_a` from that shared form and sets which fields, labels and chips show, so
 * it must run after either of them changes.
 */
#include "ui/deudas/nueva_deuda.hpp"

#include <algorithm>

#include <QBoxLayout>
#include <QEvent>

#include "ui/deudas/deudas_acciones.hpp"
#include "ui/deudas/deudas_logica.hpp"
#include "ui/piezas/linea_recortada.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/elegir_vivo.hpp"
#include "ui/piezas/flujo.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

// A row of captioned fields whose captions share the tallest one's height, so that the inputs
// under captions of one line and of two stand on one line.
class FilaDeCampos : public QWidget {
 public:
  // Captions are aligned to the bottom, so a caption stretched to a taller neighbour's height
  // keeps its text just above its input.
  void poner_leyendas(std::vector<QLabel*> leyendas) {
    leyendas_ = std::move(leyendas);
    for (QLabel* l : leyendas_) l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }

 protected:
  bool event(QEvent* e) override {
    // Recomputes on layout requests and resizes, when the width or the visible columns can change,
    // then lets `QWidget` handle the event as usual.
    if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Resize) igualar();
    return QWidget::event(e);
  }

 private:
  void igualar() {
    std::vector<QLabel*> vistas;
    for (QLabel* l : leyendas_) {
      // A caption whose field is hidden, as the installments ones are in single-payment mode, is
      // left out of both the share of the width and the height.
      if (!l->parentWidget()->isHidden()) vistas.push_back(l);
    }
    if (vistas.empty() || layout() == nullptr) return;
    const auto n = static_cast<int>(vistas.size());
    // For example, a width of 600, a spacing of 8 and four columns give (600 − 24) / 4 = 144 px
    // for each caption to wrap at.
    const int ancho = (width() - layout()->spacing() * (n - 1)) / n;  // the columns share the row equally
    int alto = 0;
    // The tallest caption, wrapped at that width, sets the height for all of them.
    for (QLabel* l : vistas) alto = std::max(alto, l->heightForWidth(ancho));
    for (QLabel* l : vistas) {
      // Sets the height only when it differs, to avoid needless relayouts.
      if (l->minimumHeight() != alto) l->setMinimumHeight(alto);
    }
  }

  std::vector<QLabel*> leyendas_;
};

}  // namespace

// Both options get the current mode, so the matching one starts selected; picking either goes to
// `elegir_modo_deuda`.
std::array<Pulsable*, 2> elegir_forma_de_pago(TarveloApp& app) {
  const bool actual = app.form_deuda.en_cuotas;
  return {opcion_con_accion(false, QStringLiteral("Un solo pago"), actual, app.al_elegir(elegir_modo_deuda)),
          opcion_con_accion(true, QStringLiteral("En cuotas"), actual, app.al_elegir(elegir_modo_deuda))};
}

// Places inputs that already exist in `app.form_deuda`, so `crear_form_deuda` must have filled it
// first.
NuevaDeuda::NuevaDeuda(TarveloApp& app) : app_(app) {
  FormDeuda& f = app.form_deuda;
  setProperty("clase", "seccion");
  auto* l = columna(this, rem(0.75));
  l->setContentsMargins(rem(1), rem(1), rem(1), rem(1));
  l->addWidget(titulo(QStringLiteral("Nueva deuda")));
  l->addWidget(leyenda(
      QStringLiteral("Las compras con tarjeta o con plata prestada se agregan solas. Usá esto para otras deudas.")));

  auto* quien = new QWidget;
  auto* lq = fila(quien, rem(0.5));
  lq->addWidget(campo_con_etiqueta(QStringLiteral("¿A quién?"), f.campo_acreedor));
  lq->addWidget(campo_con_etiqueta(QStringLiteral("¿Por qué?"), f.campo_motivo));
  l->addWidget(quien);

  l->addWidget(armar_modo());
  // One row for both modes: installments show two more fields and other labels.
  l->addWidget(armar_campos());
  auto* caption = new LineaRecortada(QString(), "leyenda");
  caption->setObjectName(QStringLiteral("leyenda-cuotas"));
  texto_cuotas_ = caption;
  // The caption is wrapped in `Aislado`, and the wrapper is what `mostrar` hides.
  leyenda_cuotas_ = new Aislado(caption);
  l->addWidget(leyenda_cuotas_);

  l->addWidget(armar_pie());
}

// "Un solo pago" or "En cuotas".
QWidget* NuevaDeuda::armar_modo() {
  TarveloApp& app = app_;
  auto* modo = new QWidget;
  auto* lmodo = fila(modo, 0);
  GrupoDeOpciones* marco = recuadro(QStringLiteral("Forma de pago"));
  const std::array<Pulsable*, 2> opciones = elegir_forma_de_pago(app);
  un_solo_pago_ = opciones[0];
  en_cuotas_ = opciones[1];
  marco->agregar(un_solo_pago_);
  marco->agregar(en_cuotas_);
  lmodo->addWidget(marco);
  lmodo->addStretch(1);
  return modo;
}

// The amount and the due date, with the installments' two fields in that mode.
QWidget* NuevaDeuda::armar_campos() {
  FormDeuda& f = app_.form_deuda;
  auto* campos = new FilaDeCampos;
  auto* lc = fila(campos, rem(0.5));
  // Kept as members so that `mostrar` can hide them in single-payment mode.
  cuotas_ = campo_con_etiqueta(QStringLiteral("¿Cuántas cuotas?"), f.campo_cuotas);
  cuota_actual_ = campo_con_etiqueta(QStringLiteral("¿Cuál pagan ahora?"), f.campo_cuota_actual);
  QWidget* monto = campo_monto(QString(), f.campo_monto);
  etiqueta_monto_ = etiqueta_de(monto);
  // The amount preview, shown only in single-payment mode.
  previa_ = new Aislado(vista_previa_monto(f.campo_monto));
  static_cast<QBoxLayout*>(monto->layout())->addWidget(previa_);
  QWidget* vence = campo_con_etiqueta(QString(), f.campo_vence);
  etiqueta_vence_ = etiqueta_de(vence);
  // Labels that wrap make the columns unequal: each keeps its label and field at the top.
  for (QWidget* w : {cuotas_, cuota_actual_, monto, vence}) {
    static_cast<QBoxLayout*>(w->layout())->addStretch(1);
    lc->addWidget(w, 1);
  }
  // `igualar` drops any of these captions whose field is hidden.
  campos->poner_leyendas({etiqueta_de(cuotas_), etiqueta_de(cuota_actual_), etiqueta_monto_, etiqueta_vence_});
  return campos;
}

// Where the lent money went in, and the button.
QWidget* NuevaDeuda::armar_pie() {
  TarveloApp& app = app_;
  auto* pie = new QWidget;
  auto* lp = fila(pie, rem(0.5));
  // The chooser fills the row's height: aligned, it would keep one line's and cut the rest.
  lp->setAlignment({});
  entra_ = new QWidget;
  auto* le = columna(entra_, rem(0.25));
  le->addStretch(1);
  le->addWidget(leyenda(QStringLiteral("¿Les dieron la plata? Elegí a qué cuenta entró")));
  // Ids such as "entra-None" and "entra-Some(7)" name each chip; a pick goes to `poner_entro_a`.
  chips_ = new ChipsVivos<std::optional<Id>>(
      QStringLiteral("¿Les dieron la plata? Elegí a qué cuenta entró"), [](const std::optional<Id>& cuenta) { return QString::fromStdString(id_de_entro_a(cuenta)); },
      app_.al_elegir(poner_entro_a));
  le->addWidget(chips_);
  lp->addWidget(entra_, 1);
  Pulsable* anotar = boton_principal(QStringLiteral("anotar-deuda"), QStringLiteral("Anotar deuda"));
  // The button runs the same action as Enter in the six inputs.
  QObject::connect(anotar, &Pulsable::pulsado, &app, [&app = app_] { anotar_deuda(app); });
  lp->addWidget(anotar, 0, Qt::AlignBottom | Qt::AlignRight);
  return pie;
}

void NuevaDeuda::mostrar_texto() {
  const FormDeuda& f = app_.form_deuda;
  // In single-payment mode the caption is hidden, so its text is not recomputed.
  if (!f.en_cuotas) return;
  const QString texto =
      QString::fromStdString(leyenda_de_cuotas(leer_texto(f.campo_monto), leer_texto(f.campo_cuotas)));
  // Sets the text only when it differs, since this runs on every refresh.
  if (texto_cuotas_->text() != texto) texto_cuotas_->setText(texto);
}

void NuevaDeuda::mostrar() {
  const bool cuotas = app_.form_deuda.en_cuotas;
  un_solo_pago_->poner_elegido(!cuotas);
  en_cuotas_->poner_elegido(cuotas);
  cuotas_->setVisible(cuotas);
  cuota_actual_->setVisible(cuotas);
  // In installments mode the amount is one installment, and the due date is that installment's
  // date.
  poner_leyenda(etiqueta_monto_, cuotas ? QStringLiteral("¿Cuánto es cada una?") : QStringLiteral("Cuánto"));
  poner_leyenda(etiqueta_vence_, cuotas ? QStringLiteral("¿Cuándo vence esa cuota?") : QStringLiteral("¿Cuándo pagar?"));
  previa_->setVisible(!cuotas);
  leyenda_cuotas_->setVisible(cuotas);
  // The receiving-account chips are hidden in installments mode, since `leer_deuda_escrita` does
  // not use `entro_a` there.
  entra_->setVisible(!cuotas);
  mostrar_texto();
  chips_entro_a();
}

// The "entra-…" chips follow the accounts; the selection follows `entro_a`.
void NuevaDeuda::chips_entro_a() {
  // The "No" item comes first, with no account and no colour; the accounts follow it.
  std::vector<ItemElegir<std::optional<Id>>> items = {{std::nullopt, "No", std::nullopt}};
  items_entro_a(items, app_.libro);
  chips_->mostrar(items, app_.form_deuda.entro_a);
}

}  // namespace tarvelo
