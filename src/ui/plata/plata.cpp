// "Plata": the people's columns, the account form, the status banner, incomes, transfers,
// the cash count and the recent movements.
#include <algorithm>
#include <memory>
#include <optional>

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "modelo/cuentas.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/elegir_vivo.hpp"
#include "ui/piezas/flujo.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/piezas/aislado.hpp"
#include "ui/plata/elegir_tipo.hpp"
#include "ui/plata/plata_acciones.hpp"
#include "ui/plata/plata_listas.hpp"
#include "ui/plata/plata_logica.hpp"
#include "ui/shell/aviso.hpp"
#include "ui/shell/paginas.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

// Every container here gets its layout from `fila`, `columna` or `seccion`, all box layouts, so
// the cast holds. A widget with any other layout would make it wrong.
QBoxLayout* capa(QWidget* w) { return static_cast<QBoxLayout*>(w->layout()); }

// Connects the click to `al_pulsar` with the app as context and returns the button, so that it can
// be built, wired and added in one expression.
template <class F>
Pulsable* con_clic(Pulsable* b, TarveloApp& app, F&& al_pulsar) {
  QObject::connect(b, &Pulsable::pulsado, &app, std::forward<F>(al_pulsar));
  return b;
}

// The constructor builds every widget once. After that, `refrescar` only shows, hides and refills
// widgets from `app.form_plata` and the book, so the members are the widgets it must reach again.
class PaginaPlata : public Pagina {
 public:
  // The order of the `addWidget` calls is the top-to-bottom order of the page: the people's
  // columns, the account form and its add button, what `vista_aviso` adds, income, transfer,
  // count, then the movements.
  PaginaPlata(TarveloApp& app, QWidget* contenido) : app_(app) {
    auto* l = capa(contenido);
    FormPlata& f = app.form_plata;

    auto* personas = new QWidget;
    auto* lp = fila(personas, rem(0.5));
    lp->setAlignment({});
    ella_ = new ColumnaDePersona(app, Persona::Ella);
    yo_ = new ColumnaDePersona(app, Persona::Yo);
    // The same stretch of 1 splits the row evenly between the two people's columns.
    lp->addWidget(ella_, 1);
    lp->addWidget(yo_, 1);
    l->addWidget(personas);

    armar_form_cuenta(l, f);
    agregar_ = new QWidget;
    // The add button gets a row of its own, so that the row is what `refrescar_todo` hides while
    // the form is open.
    fila(agregar_, 0)->addWidget(
        con_clic(boton_secundario(QStringLiteral("agregar-cuenta"), QStringLiteral("+ Agregar cuenta")), app,
                 [&app] { al_agregar_cuenta(app); }),
        0, Qt::AlignLeft);
    l->addWidget(agregar_);

    vista_aviso(app, l);
    armar_ingreso(l, f);
    armar_pase(l, f);
    armar_conteo(l, f);

    auto* cabecera = new QWidget;
    fila(cabecera, 0)->setContentsMargins(0, rem(0.5), 0, 0);
    capa(cabecera)->addWidget(titulo(QStringLiteral("Movimientos")));
    l->addWidget(cabecera);
    nada_ = leyenda(QStringLiteral("Todavía no hay movimientos."));
    l->addWidget(nada_);
    // The list draws its rows from `movimientos_`, which this page owns. `refrescar_todo` refills
    // it and then asks the list to show it.
    lista_ = new ListaDeFilas(rem(0.75));
    movimientos_ = std::make_unique<FilasDeMovimientos>(app, lista_);
    l->addWidget(lista_);
    // The final stretch keeps the sections packed at the top when the page is taller than they
    // are.
    l->addStretch(1);
  }

  void refrescar(Refresco que) override {
    if (que == Refresco::Todo) refrescar_todo();
    linea_conteo_->setText(QString::fromStdString(
        linea_de_conteo(leer_texto(app_.form_plata.campo_contado), saldo_contar_, recibio_contar_)));
  }

 private:
  // Built once and kept hidden or shown by `refrescar_todo`. Its title, owner, kind and delete
  // button are set on each refresh by `mostrar_form_cuenta`.
  void armar_form_cuenta(QBoxLayout* l, FormPlata& f) {
    form_cuenta_ = seccion();
    auto* lf = capa(form_cuenta_);
    titulo_cuenta_ = titulo(QString());
    lf->addWidget(titulo_cuenta_);

    auto* nombre_y_dueno = new QWidget;
    auto* ln = fila(nombre_y_dueno, rem(0.5));
    // Bottom alignment lines the name input up with the owner chooser, whose caption sits above
    // it.
    ln->setAlignment(Qt::AlignBottom);
    ln->addWidget(campo_con_etiqueta(QStringLiteral("Nombre"), f.campo_nombre_cuenta), 1, Qt::AlignBottom);
    auto* quien = new QWidget;
    auto* lq = columna(quien, rem(0.25));
    lq->addWidget(leyenda(QStringLiteral("¿De quién?")));
    dueno_ = new ElegirPersonaVivo(app_.libro, QStringLiteral("¿De quién?"), QStringLiteral("dueno"), app_.al_elegir(elegir_dueno));
    lq->addWidget(dueno_);
    ln->addWidget(quien, 0, Qt::AlignBottom);
    lf->addWidget(nombre_y_dueno);

    auto* tipos = new GrupoDeOpciones(QStringLiteral("Tipo de cuenta"));
    new FilaQueSeParte(tipos, rem(0.375));
    // Kept so that each refresh can mark the chosen kind. The same buttons go into the group that
    // chooses among them.
    tipos_cuenta_ = chips_tipo_cuenta(app_);
    for (const OpcionDe<TipoCuenta>& c : tipos_cuenta_) tipos->agregar(c.boton);
    lf->addWidget(tipos);
    // Shown only while the form's kind is Tarjeta (see `mostrar_form_cuenta`).
    aviso_tarjeta_ =
        leyenda(QStringLiteral("Lo que se compre con la tarjeta queda en Deudas, en las cuotas que elijan."));
    lf->addWidget(aviso_tarjeta_);

    auto* botones = new QWidget;
    // Kept because the delete button is inserted into this row later. Before that, index 0 holds
    // the stretch, 1 holds Cancelar and 2 holds Guardar, so inserting at 2 puts it between them.
    botones_cuenta_ = fila(botones, rem(0.5));
    botones_cuenta_->addStretch(1);
    botones_cuenta_->addWidget(con_clic(boton_secundario(QStringLiteral("cancelar-cuenta"), QStringLiteral("Cancelar")),
                                        app_, [this] { cancelar_cuenta(app_); }));
    botones_cuenta_->addWidget(con_clic(boton_principal(QStringLiteral("guardar-cuenta"), QStringLiteral("Guardar")),
                                        app_, [this] { guardar_cuenta(app_); }));
    lf->addWidget(botones);
    l->addWidget(form_cuenta_);
  }

  void armar_ingreso(QBoxLayout* l, FormPlata& f) {
    QFrame* s = seccion();
    auto* ls = capa(s);
    ls->addWidget(titulo(QStringLiteral("Anotar plata que entró")));
    GrupoDeOpciones* marco = recuadro(QStringLiteral("Tipo de ingreso"));
    tipos_ingreso_ = chips_tipo_ingreso(app_);
    for (const OpcionDe<TipoIngreso>& o : tipos_ingreso_) marco->agregar(o.boton);
    ls->addWidget(marco, 0, Qt::AlignLeft);
    ls->addWidget(leyenda(QStringLiteral("Entró a")));
    cuenta_ingreso_ = new ElegirCuentaVivo(app_.libro, QStringLiteral("Entró a"), QStringLiteral("ingreso"), app_.al_elegir(elegir_cuenta_ingreso));
    ls->addWidget(cuenta_ingreso_);

    auto* campos = new QWidget;
    auto* lc = fila(campos, rem(0.5));
    QWidget* cuanto = campo_monto(QStringLiteral("Cuánto"), f.campo_monto_ingreso);
    // The amount preview, wrapped in `Aislado`, is appended to the layout of the field
    // `campo_monto` returns, after its input.
    capa(cuanto)->addWidget(new Aislado(vista_previa_monto(f.campo_monto_ingreso)));
    // The three fields each get stretch 1 and share the row evenly. They are aligned to the top
    // because only the amount has a preview under it.
    lc->addWidget(cuanto, 1, Qt::AlignTop);
    lc->addWidget(campo_con_etiqueta(QStringLiteral("Nota"), f.campo_nota), 1, Qt::AlignTop);
    lc->addWidget(campo_con_etiqueta(QStringLiteral("Fecha"), f.campo_fecha_ingreso), 1, Qt::AlignTop);
    ls->addWidget(campos);
    ls->addWidget(con_clic(boton_principal(QStringLiteral("anotar-ingreso"), QStringLiteral("Anotar ingreso")), app_,
                           [this] { anotar_ingreso(app_); }),
                  0, Qt::AlignRight);
    l->addWidget(s);
  }

  void armar_pase(QBoxLayout* l, FormPlata& f) {
    // Kept because `refrescar_todo` hides the whole section unless at least two accounts that are
    // not cards exist.
    pase_ = seccion();
    auto* ls = capa(pase_);
    ls->addWidget(titulo(QStringLiteral("Pasar plata")));
    ls->addWidget(leyenda(QStringLiteral(
        "Sacaron del cajero, cargaron la billetera, se pasaron plata entre ustedes… No cuenta como gasto.")));
    ls->addWidget(leyenda(QStringLiteral("De")));
    pase_de_ = new ElegirCuentaVivo(app_.libro, QStringLiteral("De"), QStringLiteral("pase-de"), app_.al_elegir(elegir_pase_de));
    ls->addWidget(pase_de_);
    ls->addWidget(leyenda(QStringLiteral("A")));
    pase_a_ = new ElegirCuentaVivo(app_.libro, QStringLiteral("A"), QStringLiteral("pase-a"), app_.al_elegir(elegir_pase_a));
    ls->addWidget(pase_a_);

    auto* monto = new QWidget;
    auto* lm = fila(monto, rem(0.5));
    QFrame* entrada = entrada_monto(f.campo_monto_pase);
    // `entrada_monto` takes no caption, unlike `campo_monto`, so the input is named here for
    // screen readers.
    f.campo_monto_pase->setAccessibleName(QStringLiteral("Cuánto pasan"));
    // Caps the input at 220 px; the preview beside it, with the same stretch, takes the width that
    // is left.
    entrada->setMaximumWidth(220);
    lm->addWidget(entrada, 1);
    lm->addWidget(new Aislado(vista_previa_monto(f.campo_monto_pase)), 1);
    lm->addWidget(con_clic(boton_secundario(QStringLiteral("pasar"), QStringLiteral("Pasar")), app_,
                           [this] { pasar_plata(app_); }));
    ls->addWidget(monto);
    l->addWidget(pase_);
  }

  void armar_conteo(QBoxLayout* l, FormPlata& f) {
    QFrame* s = seccion();
    auto* ls = capa(s);
    ls->addWidget(titulo(QStringLiteral("¿Cuadra la plata?")));
    ls->addWidget(leyenda(QStringLiteral("Contá lo que hay de verdad. Si falta, queda anotado como plata perdida.")));
    contar_ = new ElegirCuentaVivo(app_.libro, QStringLiteral("Cuenta a contar"), QStringLiteral("contar"), app_.al_elegir(elegir_cuenta_contar));
    ls->addWidget(contar_);
    auto* fila_conteo = new QWidget;
    auto* lf = fila(fila_conteo, rem(0.5));
    lf->addWidget(entrada_monto(f.campo_contado), 1);
    lf->addWidget(con_clic(boton_secundario(QStringLiteral("contar-plata"), QStringLiteral("Guardar")), app_,
                           [this] { cuadrar_plata(app_); }));
    ls->addWidget(fila_conteo);
    // Starts empty; `refrescar` sets its text on every refresh.
    linea_conteo_ = leyenda(QString());
    linea_conteo_->setObjectName(QStringLiteral("linea-conteo"));
    ls->addWidget(new Aislado(linea_conteo_));
    l->addWidget(s);
  }

  void refrescar_todo() {
    const Libro& libro = app_.libro;
    const FormPlata& f = app_.form_plata;
    // Names and figures are worked out once per full refresh and shared by every column and
    // chooser below.
    const NombresDeCuentas nombres(libro);
    const CifrasDeCuentas cifras = cifras_de_cuentas(libro);

    ella_->mostrar(vista_de_persona(libro, Persona::Ella, cifras));
    yo_->mostrar(vista_de_persona(libro, Persona::Yo, cifras));

    // The form closing with the focus in it gives the focus back to the button that opened it.
    if (!f.form_cuenta_abierto && form_cuenta_->isVisible()) {
      // This runs before `setVisible(false)` below, while the form is still shown. It uses the
      // opener's id saved on an earlier refresh while the form was open.
      devolver_foco_al_cerrar(form_cuenta_, form_cuenta_->parentWidget(), abrio_cuenta_);
    }
    if (f.form_cuenta_abierto) {
      // For example, editing account 7 gives "cuenta-7", and a new account gives the add button's
      // id.
      abrio_cuenta_ = f.modo_cuenta == ModoCuenta::Editar ? QStringLiteral("cuenta-%1").arg(f.cuenta_editada)
                                                          : QStringLiteral("agregar-cuenta");
    }
    form_cuenta_->setVisible(f.form_cuenta_abierto);
    agregar_->setVisible(!f.form_cuenta_abierto);
    // Filled only while open; a closed form keeps whatever it last showed.
    if (f.form_cuenta_abierto) mostrar_form_cuenta(f);

    marcar_elegido(tipos_ingreso_, f.tipo_ingreso_form);
    cuenta_ingreso_->mostrar(nombres, cuenta_elegida(libro, f.cuenta_ingreso));

    // Card accounts are not counted. With one Efectivo account and one Tarjeta, `con_plata` is 1
    // and the transfer section stays hidden.
    const auto con_plata = std::count_if(libro.cuentas.begin(), libro.cuentas.end(),
                                         [](const Cuenta& c) { return c.tipo != TipoCuenta::Tarjeta; });
    pase_->setVisible(con_plata >= 2);
    // `de` is resolved first because the destination chooser's choice is worked out from it.
    const Id de = cuenta_elegida(libro, f.pase_de);
    pase_de_->mostrar(nombres, de);
    pase_a_->mostrar(nombres, cuenta_elegida_distinta(libro, f.pase_a, de));

    const Id contar = cuenta_elegida(libro, f.cuenta_contar);
    contar_->mostrar(nombres, contar);
    // Typing in the count input only re-reads these, until the book or the choice changes.
    const CifraDeCuenta* cifra = cifras.de(contar);
    // An account with no figures counts as a balance of 0 that never received money.
    saldo_contar_ = cifra ? cifra->saldo : 0;
    recibio_contar_ = cifra && cifra->recibio;

    std::vector<FilaMovimiento> filas = juntar_movimientos(libro, nombres, movimientos_a_mostrar);
    // The "no movements yet" notice shows only when there are no rows. The rows are moved into
    // `movimientos_` before the list redraws from it.
    nada_->setVisible(filas.empty());
    movimientos_->poner(std::move(filas));
    lista_->mostrar(*movimientos_);
  }

  // Called only while the form is open. Besides the title, owner, kind and card notice, it keeps
  // at most one delete button, matching the account being edited.
  void mostrar_form_cuenta(const FormPlata& f) {
    const bool editando = f.modo_cuenta == ModoCuenta::Editar;
    titulo_cuenta_->setText(editando ? QStringLiteral("Cambiar cuenta") : QStringLiteral("Nueva cuenta"));
    dueno_->mostrar(f.dueno_form);
    marcar_elegido(tipos_cuenta_, f.tipo_cuenta_form);
    aviso_tarjeta_->setVisible(f.tipo_cuenta_form == TipoCuenta::Tarjeta);
    // The delete button names one account: another account, or none, needs another button.
    const std::optional<Id> a_borrar = editando ? std::optional<Id>(f.cuenta_editada) : std::nullopt;
    // Comparing with `borrar_de_` rebuilds the button only when the account changes. Reopening the
    // same account keeps the button, and switching to a new account removes it.
    if (a_borrar != borrar_de_) {
      // Released through `soltar`: this refresh may be running inside a click on that very button.
      if (borrar_ != nullptr) soltar(borrar_);
      borrar_ = nullptr;
      if (a_borrar) {
        borrar_ = boton_borrar(app_, Registro{Registro::Tipo::Cuenta, *a_borrar});
        // The account's name as its description tells a screen reader which account this delete is
        // for.
        borrar_->setAccessibleDescription(QString::fromStdString(nombre_para_mostrar(app_.libro, *a_borrar)));
        botones_cuenta_->insertWidget(2, borrar_);  // between "Cancelar" and "Guardar"
        borrar_->show();
      }
      borrar_de_ = a_borrar;
    }
  }

  TarveloApp& app_;
  ColumnaDePersona* ella_;
  ColumnaDePersona* yo_;
  QFrame* form_cuenta_;
  QString abrio_cuenta_;  // the id of the button that opened the account form
  QLabel* titulo_cuenta_;
  ElegirPersonaVivo* dueno_;
  std::vector<OpcionDe<TipoCuenta>> tipos_cuenta_;
  QLabel* aviso_tarjeta_;
  QBoxLayout* botones_cuenta_;
  Pulsable* borrar_ = nullptr;
  // The account the current `borrar_` is for; empty while there is no button.
  std::optional<Id> borrar_de_;
  QWidget* agregar_;
  std::vector<OpcionDe<TipoIngreso>> tipos_ingreso_;
  ElegirCuentaVivo* cuenta_ingreso_;
  QFrame* pase_;
  ElegirCuentaVivo* pase_de_;
  ElegirCuentaVivo* pase_a_;
  ElegirCuentaVivo* contar_;
  QLabel* linea_conteo_;
  // The counted account's balance and "received" flag, cached by `refrescar_todo` for the count
  // line.
  Monto saldo_contar_ = 0;
  bool recibio_contar_ = false;
  QLabel* nada_;
  ListaDeFilas* lista_;
  std::unique_ptr<FilasDeMovimientos> movimientos_;
};

}  // namespace

std::unique_ptr<Pagina> pagina_plata(TarveloApp& app, QWidget* contenido) {
  // `contenido` must already hold a box layout, since the constructor adds to it through `capa`.
  return std::make_unique<PaginaPlata>(app, contenido);
}

}  // namespace tarvelo
