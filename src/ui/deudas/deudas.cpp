// "Deudas": the total owed, the banner, the pending debts by next due date, the new-debt
// form and the latest debts paid off.
#include <memory>
#include <optional>

#include <QBoxLayout>
#include <QLabel>

#include "dinero/dinero.hpp"
#include "modelo/deudas.hpp"
#include "ui/deudas/deudas_acciones.hpp"
#include "ui/deudas/deudas_logica.hpp"
#include "ui/deudas/ficha_deuda.hpp"
#include "ui/deudas/form_pago.hpp"
#include "ui/deudas/lista_deudas.hpp"
#include "ui/deudas/nueva_deuda.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/shell/aviso.hpp"
#include "ui/shell/paginas.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

// The debts page, built once into `contenido` and updated in place by refrescar.
class PaginaDeudas : public Pagina {
 public:
  // Expects `contenido` to already hold a QVBoxLayout, which the static_cast does not check; the
  // order of the addWidget calls is the order top to bottom.
  PaginaDeudas(TarveloApp& app, QWidget* contenido) : app_(app) {
    auto* l = static_cast<QVBoxLayout*>(contenido->layout());

    auto* cabeza = new QWidget;
    auto* lc = columna(cabeza, rem(0.25));
    QLabel* debes = leyenda(QStringLiteral("Debés en total"));
    debes->setAlignment(Qt::AlignHCenter);
    lc->addWidget(debes);
    total_ = texto_plano();
    total_->setObjectName(QStringLiteral("total-deudas"));
    total_->setProperty("clase", "total-grande");
    total_->setAlignment(Qt::AlignHCenter);
    lc->addWidget(total_);
    l->addWidget(cabeza);

    vista_aviso(app, l);

    nada_ = leyenda(QStringLiteral("No debés nada."));
    nada_->setAlignment(Qt::AlignHCenter);
    l->addWidget(nada_);

    // The payment form is parented to the pending list and starts hidden; only the pending rows'
    // FilasDeDeudas gets it, the paid-off list gets null.
    form_pago_ = new FormPago(app);
    pendientes_ = new ListaDeFilas(rem(0.75));
    pendientes_->setObjectName(QStringLiteral("deudas-pendientes"));
    form_pago_->setParent(pendientes_);
    form_pago_->hide();
    filas_pendientes_ = std::make_unique<FilasDeDeudas>(app, pendientes_, form_pago_);
    l->addWidget(pendientes_);

    nueva_ = new NuevaDeuda(app);
    l->addWidget(nueva_);

    pagadas_ = titulo(QStringLiteral("Pagadas"));
    pagadas_->setContentsMargins(0, rem(0.5), 0, 0);
    l->addWidget(pagadas_);
    saldadas_ = new ListaDeFilas(rem(0.75));
    saldadas_->setObjectName(QStringLiteral("deudas-saldadas"));
    filas_saldadas_ = std::make_unique<FilasDeDeudas>(app, saldadas_, nullptr);
    l->addWidget(saldadas_);
    l->addStretch(1);
  }

  // A text-only refresh updates just the new-debt form's text and returns before anything that
  // reads the book.
  void refrescar(Refresco que) override {
    nueva_->mostrar_texto();
    if (que == Refresco::Texto) return;

    const Libro& libro = app_.libro;
    total_->setText(QString::fromStdString(formatear_monto(total_debido(libro.deudas))));

    // "No debés nada." is shown exactly when no debt is pending.
    std::vector<const Deuda*> pendientes = deudas_pendientes(libro.deudas);
    ordenar_pendientes(pendientes);
    nada_->setVisible(pendientes.empty());
    form_pago_->mostrar();
    // The payment form closing with the focus in it gives the focus back to its debt's "Pagar",
    // or to what is nearest when that debt is paid off.
    const std::optional<Id> pagando = app_.form_deuda.pagando;
    // Fires only on the refresh where the payment goes from open at the last refresh to closed
    // now, and only while the form is still visible.
    if (pagando_ && !pagando && form_pago_->isVisible()) {
      devolver_foco_al_cerrar(form_pago_, pendientes_->parentWidget(), id_de_pagar(*pagando_));
    }
    // Stored after the check, so the next refresh compares against this one.
    pagando_ = pagando;
    filas_pendientes_->poner(pendientes);
    pendientes_->mostrar(*filas_pendientes_);

    nueva_->mostrar();

    std::vector<const Deuda*> saldadas = deudas_saldadas(libro.deudas);
    ordenar_saldadas(saldadas);
    pagadas_->setVisible(!saldadas.empty());
    // Trimmed after sorting, so only the first saldadas_a_mostrar are listed, while the "Pagadas"
    // title follows the untrimmed list.
    if (saldadas.size() > saldadas_a_mostrar) saldadas.resize(saldadas_a_mostrar);  // the latest only
    filas_saldadas_->poner(saldadas);
    saldadas_->mostrar(*filas_saldadas_);
  }

 private:
  TarveloApp& app_;
  QLabel* total_;
  QLabel* nada_;
  FormPago* form_pago_;
  std::optional<Id> pagando_;  // the debt whose payment form was open at the last refresh
  ListaDeFilas* pendientes_;
  // The row sources are owned here; the list widgets belong to the layout's parent.
  std::unique_ptr<FilasDeDeudas> filas_pendientes_;
  NuevaDeuda* nueva_;
  QLabel* pagadas_;
  ListaDeFilas* saldadas_;
  std::unique_ptr<FilasDeDeudas> filas_saldadas_;
};

}  // namespace

// The page keeps a reference to `app`, so `app` must outlive it.
std::unique_ptr<Pagina> pagina_deudas(TarveloApp& app, QWidget* contenido) {
  return std::make_unique<PaginaDeudas>(app, contenido);
}

}  // namespace tarvelo
