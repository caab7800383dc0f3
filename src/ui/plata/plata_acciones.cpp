/*
 * Handlers for the account form and the income, transfer and cash-count forms of the Plata page,
 * all working on the state in app.form_plata. Each saving action parses its inputs first and
 * rejects with an error notice before the book is involved. It then hands app.aplicar a lambda
 * that edits the Libro it receives and returns a message or a Rechazo. Inputs are cleared only
 * when aplicar reports success, so a rejected entry stays typed for correction.
 */
#include "ui/plata/plata_acciones.hpp"

#include <QLineEdit>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "fechas/fechas.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/movimientos.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/plata/plata_logica.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

namespace {

// An input that does not parse stops the action before the book is touched.
void rechazar(TarveloApp& app, const std::string& mensaje) {
  app.poner_aviso(Aviso::Tipo::Error, mensaje);
  app.pedir_refresco();
}

// The card that holds `w`: a form, brought into view whole when it fits.
QWidget* seccion_de(QWidget* w) {
  while (w != nullptr && w->property("clase").toString() != QLatin1String("seccion")) w = w->parentWidget();
  // Null when no ancestor has the "seccion" class.
  return w;
}

}  // namespace

void abrir_form_cuenta(TarveloApp& app, ModoCuenta modo, Id cuenta) {
  FormPlata& f = app.form_plata;
  // In edit mode, an id not in the book leaves c null, so the form opens in edit mode with the
  // defaults and an empty name.
  const Cuenta* c = modo == ModoCuenta::Editar ? buscar_cuenta(app.libro, cuenta) : nullptr;
  f.form_cuenta_abierto = true;
  f.modo_cuenta = modo;
  // New mode leaves cuenta_editada as it was; guardar_cuenta reads it only in edit mode.
  if (modo == ModoCuenta::Editar) f.cuenta_editada = cuenta;
  f.tipo_cuenta_form = c ? c->tipo : TipoCuenta::Billetera;
  f.dueno_form = c ? c->dueno : Persona::Yo;
  poner_texto(f.campo_nombre_cuenta, c ? c->nombre : std::string());
  app.aviso.reset();
  app.pedir_refresco();
  f.campo_nombre_cuenta->setFocus();
  traer_a_la_vista(f.campo_nombre_cuenta, seccion_de(f.campo_nombre_cuenta), DarFoco::Si);
}

void al_agregar_cuenta(TarveloApp& app) { abrir_form_cuenta(app, ModoCuenta::Nueva, 0); }

void al_editar_cuenta(TarveloApp& app, Id cuenta) { abrir_form_cuenta(app, ModoCuenta::Editar, cuenta); }

void cancelar_cuenta(TarveloApp& app) {
  app.form_plata.form_cuenta_abierto = false;
  app.form_plata.modo_cuenta = ModoCuenta::Nueva;
  app.pedir_refresco();
}

void guardar_cuenta(TarveloApp& app) {
  FormPlata& f = app.form_plata;
  // Enter in the name input can reach this while the form is closed, and nothing is saved then.
  if (!f.form_cuenta_abierto) return;
  // The name is read once here, while the lambda reads mode, type and owner from f when it runs.
  const std::string nombre = leer_texto(f.campo_nombre_cuenta);
  const bool guardado = app.aplicar([&](Libro& copia) -> Resultado<std::string> {
    if (f.modo_cuenta == ModoCuenta::Nueva) {
      const Resultado<Id> nueva = agregar_cuenta(copia, nombre, f.tipo_cuenta_form, f.dueno_form);
      if (!nueva) return Rechazo{nueva.error()};
      return fmt::format("Cuenta agregada: {}", nombre);
    }
    const Resultado<Nada> cambio = cambiar_cuenta(copia, f.cuenta_editada, nombre, f.tipo_cuenta_form, f.dueno_form);
    if (!cambio) return Rechazo{cambio.error()};
    return std::string("Cuenta guardada");
  });
  // On a rejection the form stays open with the typed name, the mode and the choices intact.
  if (!guardado) return;
  f.form_cuenta_abierto = false;
  f.modo_cuenta = ModoCuenta::Nueva;
  poner_texto(f.campo_nombre_cuenta, "");
}

void pasar_plata(TarveloApp& app) {
  FormPlata& f = app.form_plata;
  const Resultado<Monto> monto = leer_monto(leer_texto(f.campo_monto_pase));
  if (!monto) return rechazar(app, monto.error());
  // Both ids are resolved against app.libro before aplicar. If the chosen destination is usable it
  // is passed to registrar_pase even when it equals the source.
  const Id de = cuenta_elegida(app.libro, f.pase_de);
  const Id a = cuenta_elegida_distinta(app.libro, f.pase_a, de);
  const bool guardado = app.aplicar([&](Libro& copia) -> Resultado<std::string> {
    const Resultado<Nada> hecho = registrar_pase(copia, app.reloj(), de, a, *monto);
    if (!hecho) return Rechazo{hecho.error()};
    return fmt::format("Pasaste {} de {} a {}", formatear_monto(*monto), nombre_para_mostrar(copia, de),
                       nombre_para_mostrar(copia, a));
  });
  if (guardado) poner_texto(f.campo_monto_pase, "");
}

void cuadrar_plata(TarveloApp& app) {
  FormPlata& f = app.form_plata;
  const std::string escrito = leer_texto(f.campo_contado);
  // Empty text gets its own prompt here rather than whatever leer_monto reports for it.
  if (escrito.empty()) return rechazar(app, "Escribí cuánta plata hay");
  const Resultado<Monto> contado = leer_monto(escrito);
  if (!contado) return rechazar(app, contado.error());
  const Id cuenta = cuenta_elegida(app.libro, f.cuenta_contar);
  const bool guardado =
      app.aplicar([&](Libro& copia) { return contar_plata(copia, app.reloj(), cuenta, *contado); });
  if (guardado) poner_texto(f.campo_contado, "");
}

void anotar_ingreso(TarveloApp& app) {
  FormPlata& f = app.form_plata;
  // One clock reading serves both as the default day for leer_fecha and as the time of day of the
  // entry.
  const FechaHora momento = app.reloj();
  const Resultado<Monto> monto = leer_monto(leer_texto(f.campo_monto_ingreso));
  if (!monto) return rechazar(app, monto.error());
  const Resultado<std::optional<Fecha>> dia = leer_fecha(leer_texto(f.campo_fecha_ingreso), momento.fecha);
  if (!dia) return rechazar(app, dia.error());
  // The day is the typed date when one is given, else today, while the seconds and nanoseconds
  // always come from the clock. For example, an earlier typed date records the income on that day
  // at the current time.
  const FechaHora fecha{dia->value_or(momento.fecha), momento.segundo, momento.nanos};
  const Id cuenta = cuenta_elegida(app.libro, f.cuenta_ingreso);
  const std::string nota = leer_texto(f.campo_nota);
  const bool guardado = app.aplicar([&](Libro& copia) -> Resultado<std::string> {
    const Resultado<Nada> hecho = registrar_ingreso(copia, fecha, cuenta, f.tipo_ingreso_form, *monto, nota);
    if (!hecho) return Rechazo{hecho.error()};
    return fmt::format("Anotado: {} ({})", formatear_monto(*monto), nombre_para_mostrar(copia, cuenta));
  });
  // Only the texts are cleared; the chosen account and income type carry over to the next entry.
  if (!guardado) return;
  poner_texto(f.campo_monto_ingreso, "");
  poner_texto(f.campo_nota, "");
  poner_texto(f.campo_fecha_ingreso, "");
}

// These setters store the pick without checking it; cuenta_elegida and cuenta_elegida_distinta
// resolve it when a form saves.
void elegir_cuenta_ingreso(TarveloApp& app, Id cuenta) { app.form_plata.cuenta_ingreso = cuenta; }
void elegir_pase_de(TarveloApp& app, Id cuenta) { app.form_plata.pase_de = cuenta; }
void elegir_pase_a(TarveloApp& app, Id cuenta) { app.form_plata.pase_a = cuenta; }
void elegir_cuenta_contar(TarveloApp& app, Id cuenta) { app.form_plata.cuenta_contar = cuenta; }
void elegir_dueno(TarveloApp& app, Persona persona) { app.form_plata.dueno_form = persona; }
void elegir_tipo_cuenta(TarveloApp& app, TipoCuenta tipo) { app.form_plata.tipo_cuenta_form = tipo; }
void elegir_tipo_ingreso(TarveloApp& app, TipoIngreso tipo) { app.form_plata.tipo_ingreso_form = tipo; }

}  // namespace tarvelo
