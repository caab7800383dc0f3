#include "ui/shell/aviso.hpp"

#include <QBoxLayout>
#include <QTimer>

#include "modelo/borrar.hpp"
#include "modelo/cuentas.hpp"
#include "ui/piezas/accesible.hpp"
#include "ui/shell/app.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

// What an armed button says to a screen reader that comes back to it, beside its name: that a
// second press deletes, and what the row said the button acts on, which comes back alone once
// the button is disarmed.
void describir_armado(Pulsable* b, bool armado) {
  constexpr char base[] = "descripcion_sin_armar";
  if (armado) {
    if (!b->property(base).isValid()) b->setProperty(base, b->accessibleDescription());
    const QString que_es = b->property(base).toString();
    b->setAccessibleDescription(que_es.isEmpty() ? QStringLiteral("Pulsá otra vez para borrar")
                                                 : QStringLiteral("Pulsá otra vez para borrar: %1").arg(que_es));
  } else if (const QVariant antes = b->property(base); antes.isValid()) {
    b->setProperty(base, QVariant());
    b->setAccessibleDescription(antes.toString());
  }
}

}  // namespace

QLabel* vista_aviso(TarveloApp& app, QBoxLayout* donde) {
  auto* banner = texto_plano();
  // In its page before it follows the status: a label with no parent, shown, is a window.
  donde->addWidget(banner);
  banner->setObjectName(QStringLiteral("aviso"));
  banner->setProperty("clase", "aviso");
  banner->setWordWrap(true);
  banner->setTextInteractionFlags(Qt::TextSelectableByMouse);
  dar_rol(banner, QAccessible::Notification);
  auto mostrar = [banner, &app, dado = app.avisos_dados()]() mutable {
    const bool nuevo = dado != app.avisos_dados();
    dado = app.avisos_dados();
    // A new status appears afresh, even in place of another: that is what AT-SPI readers hear.
    if (nuevo) banner->hide();
    banner->setVisible(app.aviso.has_value());
    if (!app.aviso) return;
    banner->setText(texto_en_pantalla(app.aviso->texto));
    poner_estado(banner, "tipo", app.aviso->tipo == Aviso::Tipo::Info ? "info" : "error");
    // Only the banner of the page shown speaks and scrolls; the others just follow. It
    // comes into view with the focused control when both fit, and is heard either way.
    if (nuevo && banner->isVisible()) {
      anunciar(banner);
      traer_a_la_vista(nullptr, banner);
    }
  };
  mostrar();
  QObject::connect(&app, &TarveloApp::estado_cambiado, banner, mostrar);
  return banner;
}

QString id_de_borrar(const Registro& registro) { return QString::fromStdString("borrar-" + fmt_registro(registro)); }

Pulsable* boton_borrar(TarveloApp& app, const Registro& registro) {
  auto* b = new Pulsable(id_de_borrar(registro), "icono");
  b->poner_nombre(iconos::nombre(iconos::basura));
  auto* l = fila(b, 0);
  QLabel* tacho = icono(iconos::basura, 14, estilo::gris_icono);
  b->rotulo = texto_plano(QStringLiteral("¿Borrar?"));
  b->rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->addWidget(tacho, 0, Qt::AlignCenter);
  l->addWidget(b->rotulo, 0, Qt::AlignCenter);

  auto mostrar = [b, l, tacho, registro, &app] {
    const bool armado = app.por_borrar == registro;
    const bool primera_vez = !b->property("mostrado").toBool();
    if (b->property("armado").toBool() == armado && !primera_vez) return;
    b->setProperty("mostrado", true);
    tacho->setVisible(!armado);
    b->rotulo->setVisible(armado);
    if (armado) {
      b->setMinimumSize(0, 0);
      b->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      l->setContentsMargins(rem(0.75), rem(0.375), rem(0.75), rem(0.375));
    } else {
      l->setContentsMargins(0, 0, 0, 0);
      b->setFixedSize(28, 28);
    }
    b->setProperty("armado", armado);
    poner_estado(b, "clase", armado ? "secundario" : "icono");
    b->nombrar();
    if (!primera_vez) {
      describir_armado(b, armado);
    } else if (armado) {
      // Built armed (a row built again): once the row has said what the button acts on.
      QTimer::singleShot(0, b, [b] { describir_armado(b, b->property("armado").toBool()); });
    }
  };
  mostrar();
  QObject::connect(&app, &TarveloApp::estado_cambiado, b, mostrar);
  QObject::connect(b, &Pulsable::pulsado, &app, [&app, b, registro] {
    if (app.por_borrar == registro) {
      seguir_foco_al_borrar();
      app.borrar_registro(registro);
    } else {
      app.marcar_para_borrar(registro);
      // Orca 43 hears neither the new name nor the new description (Qt 6.4 sends their
      // change without the text): the armed state is spoken as a notification.
      describir_armado(b, true);
      decir(b, QStringLiteral("¿Borrar? %1").arg(b->accessibleDescription()));
    }
  });
  return b;
}

void TarveloApp::marcar_para_borrar(const Registro& r) {
  por_borrar = r;
  pedir_refresco();
}

void TarveloApp::borrar_registro(const Registro& r) {
  if (!almacen) return;
  aplicar([&r](Libro& copia) -> Resultado<std::string> {
    Resultado<Nada> hecho = borrar_del_libro(copia, r);
    if (!hecho) return Rechazo{hecho.error()};
    return std::string("Borrado");
  });
  if (r.tipo != Registro::Tipo::Cuenta || buscar_cuenta(libro, r.id)) return;
  // The forms that could still point at the deleted account.
  olvidar_cuenta(form_plata);
  olvidar_cuenta(form_gasto, r.id, cuenta_por_defecto(libro));
}

}  // namespace tarvelo
