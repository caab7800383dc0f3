#include "ui/shell/app.hpp"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

#include <fmt/format.h>

#include "almacen/guardar.hpp"
#include "modelo/cuentas.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/piezas/accesible.hpp"
#include "ui/shell/recursos.hpp"

namespace tarvelo {

TarveloApp::TarveloApp(QWidget* padre) : TarveloApp(abrir_libro(carpeta_de_datos()), padre) {}

TarveloApp::TarveloApp(ResultadoDatos<LibroAbierto> abierto, QWidget* padre) : QWidget(padre) {
  instalar_accesibilidad();
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(estilo::hoja());
  deposito = new QWidget(this);
  deposito->hide();
  medianoche_ = new QTimer(this);
  medianoche_->setSingleShot(true);
  medianoche_->setTimerType(Qt::PreciseTimer);
  connect(medianoche_, &QTimer::timeout, this, [this] {
    if (hoy() != dia_mostrado_) {
      pedir_refresco();
    } else {
      esperar_medianoche();
    }
  });

  if (abierto) {
    auto [store, book] = std::move(abierto).valor();
    almacen.emplace(std::move(store));
    libro = std::move(book);
  } else {
    libro = libro_nuevo();
    error_carga = abierto.error().texto();
  }

  form_gasto = crear_form_gasto(*this, Origen::de_cuenta(cuenta_por_defecto(libro)));
  form_plata = crear_form_plata(*this);
  form_deuda = crear_form_deuda(*this);
  campo_nombre_ella = nuevo_campo(QStringLiteral("Nombre"), [this] { guardar_nombres(); });
  campo_nombre_yo = nuevo_campo(QStringLiteral("Tu nombre"), [this] { guardar_nombres(); });
  poner_texto(campo_nombre_ella, libro.nombre_ella);
  poner_texto(campo_nombre_yo, libro.nombre_yo);
  form_gasto.campo_detalle->setFocus();
  logo = logo_embebido();

  if (almacen) {
    armar_marco();
  } else {
    armar_pagina_de_error();
  }
  refrescar();
}

TarveloApp::~TarveloApp() = default;

QLineEdit* TarveloApp::nuevo_campo(const QString& placeholder, std::function<void()> al_enter) {
  return crear_campo(deposito, placeholder, [this] { pedir_refresco(Refresco::Texto); }, std::move(al_enter));
}

void TarveloApp::pedir_refresco(Refresco que) {
  if (pendiente_) {
    pendiente_ = std::max(*pendiente_, que);
    return;
  }
  pendiente_ = que;
  QTimer::singleShot(0, this, [this] {
    if (pendiente_) refrescar(*pendiente_);
  });
}

void TarveloApp::refrescar(Refresco que) {
  if (pendiente_) que = std::max(*pendiente_, que);
  pendiente_.reset();
  if (!almacen) return;  // the load-error page never changes
  // A refresh never moves the keyboard focus: when it rebuilds the focused button, the
  // button that takes its place (same id) gets the focus back.
  const QPointer<QWidget> foco = QApplication::focusWidget();
  const QString id_foco = foco && isAncestorOf(foco) ? foco->objectName() : QString();
  bool otra_pagina = false;
  if (que == Refresco::Todo) {
    dia_mostrado_ = hoy();
    esperar_medianoche();
    refrescar_barra();
    emit estado_cambiado();
    otra_pagina = mostrada_ && *mostrada_ != pantalla;
    if (otra_pagina) enfocar_pagina();
    mostrada_ = pantalla;
  }
  if (const auto& pagina = contenido_[static_cast<int>(pantalla)]) pagina->refrescar(que);
  // Shown only once refreshed: each widget shown on a page already in view lays the whole
  // page out again, word-wrapped labels and all.
  if (que == Refresco::Todo && paginas_ != nullptr) {
    // A focus left on the page going away would be handed by the stack to a control in the
    // middle of the new page: dropped, the new page's first control takes it.
    if (otra_pagina && foco && paginas_->currentWidget()->isAncestorOf(foco)) foco->clearFocus();
    paginas_->setCurrentIndex(static_cast<int>(pantalla));
  }
  if (que == Refresco::Todo) ordenar_tabulacion(this);
  if (!otra_pagina && !id_foco.isEmpty() && (!foco || !foco->isVisible())) {
    // Once the new button is shown: a layout shows what it receives from the event loop.
    QTimer::singleShot(0, this, [this, id_foco] {
      if (QWidget* mismo = enfocable_por_id(this, id_foco)) mismo->setFocus(Qt::OtherFocusReason);
    });
  }
}

void TarveloApp::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Every chooser holds a chip per account: with hundreds of them a page takes long enough to
  // build that doing it unasked would stall the window; it is then built when first shown.
  constexpr std::size_t cuentas_para_armar_antes = 200;
  if (almacen && paginas_ != nullptr && prearmado_ == nullptr && libro.cuentas.size() <= cuentas_para_armar_antes) {
    prearmado_ = new QTimer(this);
    prearmado_->setSingleShot(true);
    connect(prearmado_, &QTimer::timeout, this, [this] { prearmar(); });
    prearmado_->start(150);  // once the window has been drawn and answers
  }
}

void TarveloApp::prearmar() {
  // A page at a time, in steps (build, refresh, lay out), each in its own turn of the event
  // loop: a click or key that comes meanwhile waits for one step, not for a whole page.
  if (!prearmando_) {
    for (const Pantalla p : {Pantalla::Plata, Pantalla::Deudas, Pantalla::Resumen}) {
      // Until it is built a page is an empty stand-in without an id.
      if (p != pantalla && paginas_->widget(static_cast<int>(p))->objectName().isEmpty()) {
        prearmando_ = p;
        paso_ = Paso::Armar;
        break;
      }
    }
    if (!prearmando_) return;  // every page is built
  }
  const int i = static_cast<int>(*prearmando_);
  if (*prearmando_ == pantalla || paginas_->currentIndex() == i) {
    prearmando_.reset();  // the person went there meanwhile: showing it did the rest
  } else if (paso_ == Paso::Armar) {
    armar_pagina(*prearmando_);
    paso_ = Paso::Refrescar;
  } else if (paso_ == Paso::Refrescar) {
    if (contenido_[i] != nullptr) contenido_[i]->refrescar(Refresco::Todo);
    paso_ = Paso::Acomodar;
  } else {
    // Shown for a moment beside the page in view and never drawn: it is laid out, and its
    // lists build the rows a visit shows first.
    QWidget* hoja = paginas_->widget(i);
    hoja->setGeometry(paginas_->currentWidget()->geometry());
    hoja->setUpdatesEnabled(false);
    hoja->show();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    hoja->hide();
    hoja->setUpdatesEnabled(true);
    prearmando_.reset();
  }
  prearmado_->start(0);
}

void TarveloApp::enfocar_pagina() {
  // Once the page is laid out: a focus left on the page shown before, or handed by the
  // switch to a control below the view, goes to the page's first control in view.
  QTimer::singleShot(0, this, [this] {
    auto* area = qobject_cast<QScrollArea*>(paginas_ ? paginas_->currentWidget() : nullptr);
    if (area == nullptr || area->widget() == nullptr) return;
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* foco = QApplication::focusWidget();
    if (foco && foco->isVisible() && (!area->isAncestorOf(foco) || a_la_vista(foco))) return;
    if (QWidget* w = primera_parada_a_la_vista(area)) w->setFocus(Qt::OtherFocusReason);
  });
}

void TarveloApp::esperar_medianoche() {
  // A quarter of an hour at most: a machine that slept, or a clock that was changed, catches
  // up soon after; the day is compared again on every wake.
  constexpr std::int64_t cuarto_de_hora = 15 * 60 * 1000;
  const FechaHora ahora = reloj();
  const std::int64_t hasta = (86400 - std::int64_t{ahora.segundo}) * 1000 - ahora.nanos / 1'000'000 + 20;
  medianoche_->start(static_cast<int>(std::clamp<std::int64_t>(hasta, 20, cuarto_de_hora)));
}

void TarveloApp::poner_aviso(Aviso::Tipo tipo, std::string texto) {
  aviso = Aviso{tipo, std::move(texto)};
  ++avisos_dados_;
}

bool TarveloApp::aplicar(const std::function<Resultado<std::string>(Libro&)>& regla) {
  if (!almacen) return false;
  Libro copia = libro;
  bool cambio = false;
  Resultado<std::string> hecho = regla(copia);
  if (!hecho) {
    poner_aviso(Aviso::Tipo::Error, hecho.error());
  } else if (auto guardado = guardar_libro(*almacen, copia, hoy()); !guardado) {
    poner_aviso(Aviso::Tipo::Error, fmt::format("No se pudo guardar: {}", guardado.error().texto()));
  } else {
    libro = std::move(copia);
    poner_aviso(Aviso::Tipo::Info, std::move(hecho).valor());
    cambio = true;
  }
  por_borrar.reset();
  pedir_refresco();
  return cambio;
}

}  // namespace tarvelo
