// "Anotar": the people line, the entry form, the status banner and today's purchases.
#include <algorithm>
#include <memory>
#include <vector>

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "dinero/dinero.hpp"
#include "fechas/fechas.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"
#include "ui/anotar/anotar_acciones.hpp"
#include "ui/anotar/anotar_logica.hpp"
#include "ui/anotar/anotar_partes.hpp"
#include "ui/shell/aviso.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/anotar/fila_gasto.hpp"
#include "ui/piezas/flujo.hpp"
#include "ui/anotar/form_gasto_renglones.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/shell/paginas.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

// What every row's amount reads as; a text that does not parse counts 0.
Monto total_del_form(const FormGasto& f) {
  Monto total = 0;
  for (const ParteForm& r : f.renglones) {
    const Resultado<Monto> m = leer_monto(leer_texto(r.campo_monto));
    // A row whose text fails to parse is skipped rather than ending the sum, so the total keeps
    // showing while an amount is half typed.
    if (m) total = sumar(total, *m);
  }
  return total;
}

// The "Anotar" page. It builds its widgets once around the inputs of the app's shared FormGasto
// and keeps pointers to the ones it rewrites. refrescar then redraws those from the book and the
// form state.
class PaginaAnotar : public Pagina {
 public:
  PaginaAnotar(TarveloApp& app, QWidget* contenido) : app_(app) {
    auto* l = static_cast<QVBoxLayout*>(contenido->layout());
    FormGasto& f = app.form_gasto;
    // The calls run in the order the parts appear on screen: people, description, place, payment
    // box, banner, then today's list.
    armar_personas(l);
    l->addWidget(campo_con_icono(iconos::carrito, f.campo_detalle));
    l->addWidget(campo_con_icono(iconos::pin, f.campo_lugar));
    l->addWidget(armar_pago());
    vista_aviso(app, l);
    armar_hoy(l);
    l->addStretch(1);
    // Placing the input (and later the page's own placing in the window) takes the focus the
    // root view gave it, so it is given again once the window is put together.
    QLineEdit* detalle = f.campo_detalle;
    // A zero-delay singleShot runs once the event loop resumes. With detalle as its context, the
    // call is dropped if the input is deleted first.
    QTimer::singleShot(0, detalle, [detalle] { detalle->setFocus(); });
  }

  // Every refresh updates the form's total; a Texto refresh stops there, and any other kind also
  // redraws the rest from the book.
  void refrescar(Refresco que) override {
    total_->setText(q("Total " + formatear_monto(total_del_form(app_.form_gasto))));
    if (que == Refresco::Texto) return;

    const Libro& libro = app_.libro;
    const FormGasto& f = app_.form_gasto;
    mostrar_personas();

    partes_->mostrar();
    // Any card row hides the lender input. Any card or borrowed row shows the debt inputs and
    // picks the due-date caption. For example, an account row plus a Prestada row shows both the
    // debt inputs and the lender input, and the caption asks when to give the money back.
    bool con_tarjeta = false;
    bool con_prestada = false;
    for (const ParteForm& r : f.renglones) {
      con_tarjeta = con_tarjeta || (r.origen.tipo == Origen::Tipo::Cuenta && es_tarjeta(libro, r.origen.cuenta));
      con_prestada = con_prestada || r.origen.tipo == Origen::Tipo::Prestada;
    }
    deuda_->setVisible(con_tarjeta || con_prestada);
    quien_->setVisible(!con_tarjeta);
    poner_leyenda(etiqueta_vence_, con_tarjeta ? QStringLiteral("¿Cuándo vence la primera cuota?")
                                               : QStringLiteral("¿Cuándo hay que devolver?"));
    // The Cancel button and the main button's caption depend only on whether a stored purchase is
    // being edited.
    cancelar_->setVisible(f.editando.has_value());
    anotar_->rotulo->setText(f.editando ? QStringLiteral("Guardar cambios") : QStringLiteral("Anotar gasto"));

    const Fecha hoy = app_.hoy();
    // Today's purchases come in book order and are then stably sorted newest first.
    std::vector<const Gasto*> de_hoy = gastos_del_dia(libro.gastos, hoy);
    ordenar_gastos(de_hoy);
    Monto total_hoy = 0;
    for (const Gasto* g : de_hoy) total_hoy = sumar(total_hoy, total_de_gasto(*g));
    hoy_->setText(q("Hoy, " + fecha_corta(hoy)));
    hoy_total_->setText(q(formatear_monto(total_hoy)));
    nada_hoy_->setVisible(de_hoy.empty());
    filas_->poner(de_hoy);
    lista_->mostrar(*filas_);
  }

 private:
  // Both partners' money, and the hint shown while nothing tells it.
  void armar_personas(QVBoxLayout* l) {
    auto* personas = new QWidget;
    personas_layout_ = new FilaQueSeParte(personas, rem(0.5), true);
    l->addWidget(personas);

    pista_ = leyenda(QStringLiteral("Para ver cuánto les queda, cargá en «Plata» cuánto tienen hoy y agreguen sus "
                                    "cuentas (Mercado Pago, banco, tarjeta…)."));
    pista_->setAlignment(Qt::AlignHCenter);
    l->addWidget(pista_);
  }

  // Where the money came from, the debt it makes, when, and the buttons.
  QFrame* armar_pago() {
    TarveloApp& app = app_;
    QFrame* caja = seccion();
    auto* lt = static_cast<QVBoxLayout*>(caja->layout());
    lt->addWidget(titulo(QStringLiteral("¿De dónde salió la plata?")));
    partes_ = new FilasDePartes(app);
    lt->addWidget(partes_);

    Pulsable* otra = boton_secundario(QStringLiteral("otra-parte"), QStringLiteral("+ Pagué una parte con otra cuenta"));
    // The capture is a reference to the app, so the handler does not depend on the page.
    QObject::connect(otra, &Pulsable::pulsado, &app, [&app = app_] { otra_parte(app); });
    lt->addWidget(otra, 0, Qt::AlignLeft);

    lt->addWidget(armar_deuda());
    lt->addWidget(armar_cuando());
    lt->addWidget(armar_pie());
    return caja;
  }

  // Who lent it, in how many installments and when it is due: shown for a card or a loan.
  QWidget* armar_deuda() {
    FormGasto& f = app_.form_gasto;
    deuda_ = new QWidget;
    auto* ld = fila(deuda_, rem(0.5));
    quien_ = campo_con_etiqueta(QStringLiteral("¿Quién te prestó?"), f.campo_quien_presto);
    QWidget* cuotas = campo_con_etiqueta(QStringLiteral("Cuotas"), f.campo_cuotas);
    cuotas->setMaximumWidth(90);
    // Created with an empty caption; refrescar fills it with the card or loan question.
    QWidget* vence = campo_con_etiqueta(QString(), f.campo_vence);
    etiqueta_vence_ = etiqueta_de(vence);
    ld->addWidget(quien_);
    ld->addWidget(cuotas);
    ld->addWidget(vence);
    return deuda_;
  }

  QWidget* armar_cuando() {
    FormGasto& f = app_.form_gasto;
    auto* cuando = new QWidget;
    auto* lc = fila(cuando, rem(0.5));
    lc->addWidget(campo_con_etiqueta(QStringLiteral("Fecha (día/mes)"), f.campo_fecha));
    lc->addWidget(campo_con_etiqueta(QStringLiteral("Hora"), f.campo_hora));
    return cuando;
  }

  // The form's total and its buttons.
  QWidget* armar_pie() {
    TarveloApp& app = app_;
    auto* pie = new QWidget;
    auto* lp = fila(pie, rem(0.5));
    total_ = texto_plano();
    total_->setObjectName(QStringLiteral("total-gasto"));
    total_->setProperty("clase", "total-gasto");
    lp->addWidget(total_);
    lp->addStretch(1);
    cancelar_ = boton_secundario(QStringLiteral("cancelar-edicion"), QStringLiteral("Cancelar"));
    // Cancel clears the form through cancelar_edicion.
    QObject::connect(cancelar_, &Pulsable::pulsado, &app, [&app = app_] { cancelar_edicion(app); });
    lp->addWidget(cancelar_);
    anotar_ = boton_principal(QStringLiteral("anotar-gasto"), QStringLiteral("Anotar gasto"));
    // The main button saves both new purchases and edits; anotar_gasto tells the two apart by the
    // form's editando.
    QObject::connect(anotar_, &Pulsable::pulsado, &app, [&app = app_] { anotar_gasto(app); });
    lp->addWidget(anotar_);
    return pie;
  }

  // Today's purchases under their date and total.
  void armar_hoy(QVBoxLayout* l) {
    TarveloApp& app = app_;
    auto* cabecera = new QWidget;
    auto* lh = fila(cabecera, 0);
    lh->setContentsMargins(0, rem(0.5), 0, 0);
    hoy_ = titulo(QString());
    hoy_total_ = titulo(QString());
    hoy_total_->setObjectName(QStringLiteral("total-hoy"));
    lh->addWidget(hoy_);
    lh->addStretch(1);
    lh->addWidget(hoy_total_);
    l->addWidget(cabecera);

    nada_hoy_ = leyenda(QStringLiteral("Todavía no anotaste nada hoy."));
    l->addWidget(nada_hoy_);
    lista_ = new ListaDeFilas(rem(0.75));
    // The page owns filas_, which fills lista_, a widget that lives in the page's layout.
    filas_ = std::make_unique<FilasDeGastos>(app, lista_);
    l->addWidget(lista_);
  }

  // Both partners' money and, when something is owed, what the household owes. The pills
  // shown are swapped only when one reads differently: new pills cost a restyle and a layout.
  void mostrar_personas() {
    const Libro& libro = app_.libro;
    Monto deben = 0;
    // Adds up what is still pending on every debt in the book.
    for (const Deuda& d : libro.deudas) deben = sumar(deben, pendiente(d));
    const std::vector<SaldoDeCuenta> saldos = saldos_de_cuentas(libro);
    const std::optional<Monto> de_ella = plata_anotada(libro, Persona::Ella, saldos);
    const std::optional<Monto> de_yo = plata_anotada(libro, Persona::Yo, saldos);
    // The hint shows only when neither partner has any money recorded.
    pista_->setVisible(!de_ella && !de_yo);
    std::vector<Pildora*> nuevas = {static_cast<Pildora*>(saldo_de_persona(libro, Persona::Ella, de_ella)),
                                    static_cast<Pildora*>(saldo_de_persona(libro, Persona::Yo, de_yo))};
    // A third pill for household debt is added only when at least 1 is owed.
    if (deben >= 1) nuevas.push_back(pildora(estilo::ambar, q("Deben " + formatear_monto(deben))));

    // Two pills count as the same when their text, dot color and "tono" property all match.
    auto igual = [](const Pildora* a, const Pildora* b) {
      return a->rotulo->text() == b->rotulo->text() && a->punto->color() == b->punto->color() &&
             a->rotulo->property("tono") == b->rotulo->property("tono");
    };
    // Given both ranges, std::equal also compares lengths. So a pill appearing or vanishing, for
    // example going from 2 to 3 pills when a debt shows up, counts as a change.
    if (std::equal(nuevas.begin(), nuevas.end(), personas_.begin(), personas_.end(), igual)) {
      // Nothing changed: the fresh pills were never placed, so they are deleted here and the old
      // ones stay.
      qDeleteAll(nuevas);
      return;
    }
    // Each old pill is taken out of the layout before soltar releases it.
    for (Pildora* p : personas_) {
      personas_layout_->removeWidget(p);
      soltar(p);
    }
    for (Pildora* p : nuevas) {
      p->rotulo->setWordWrap(true);  // a long name or amount wraps inside its pill
      personas_layout_->addWidget(p);
      p->show();
    }
    // personas_ now holds the pills on screen, ready for the next comparison.
    personas_ = std::move(nuevas);
  }

  TarveloApp& app_;
  FilaQueSeParte* personas_layout_;
  // The pills now in the layout, in order: Ella, Yo, then the debt pill if there is one.
  std::vector<Pildora*> personas_;
  QLabel* pista_;
  FilasDePartes* partes_;
  QWidget* deuda_;
  QWidget* quien_;
  QLabel* etiqueta_vence_;
  QLabel* total_;
  Pulsable* cancelar_;
  Pulsable* anotar_;
  QLabel* hoy_;
  QLabel* hoy_total_;
  QLabel* nada_hoy_;
  ListaDeFilas* lista_;
  std::unique_ptr<FilasDeGastos> filas_;
};

}  // namespace

// Unlike the "Acerca" and "Ajustes" pages, this returns a page object, whose refrescar redraws it.
std::unique_ptr<Pagina> pagina_anotar(TarveloApp& app, QWidget* contenido) {
  return std::make_unique<PaginaAnotar>(app, contenido);
}

}  // namespace tarvelo
