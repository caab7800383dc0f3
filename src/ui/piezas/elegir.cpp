#include "ui/piezas/elegir.hpp"

#include <QBoxLayout>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "modelo/cuentas.hpp"
#include "ui/piezas/flujo.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"

namespace tarvelo {

using estilo::rem;

const char* mostrar_persona(Persona p) { return p == Persona::Ella ? "Ella" : "Yo"; }

Pulsable* chip(const QString& id, const QString& etiqueta, std::optional<estilo::Rgb> color, bool elegido) {
  auto* c = new Pulsable(id, "chip");
  c->setProperty("elegido", elegido);
  auto* l = fila(c, rem(0.375));
  l->setContentsMargins(rem(0.75), rem(0.25), rem(0.75), rem(0.25));
  if (color) l->addWidget(punto(*color));
  c->rotulo = texto_plano(etiqueta);
  c->rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->addWidget(c->rotulo);
  return c;
}

Pulsable* elegir_persona(const QString& prefijo, TarveloApp& app, Persona elegida, AlElegirPersona al_elegir,
                         Persona persona) {
  Pulsable* o = opcion(QStringLiteral("%1-%2").arg(prefijo, mostrar_persona(persona)),
                       texto_en_pantalla(nombre_de_persona(app.libro, persona)), persona == elegida);
  QObject::connect(o, &Pulsable::pulsado, &app, [&app, al_elegir, persona] {
    al_elegir(app, persona);
    app.pedir_refresco();
  });
  return o;
}

void elegir_tipo_cuenta(TarveloApp& app, TipoCuenta tipo) { app.form_plata.tipo_cuenta_form = tipo; }
void elegir_tipo_ingreso(TarveloApp& app, TipoIngreso tipo) { app.form_plata.tipo_ingreso_form = tipo; }
void elegir_modo_deuda(TarveloApp& app, bool en_cuotas) { app.form_deuda.en_cuotas = en_cuotas; }
void elegir_semana_o_mes(TarveloApp& app, Periodo periodo) {
  app.periodo = periodo;
  app.periodo_atras = 0;
}

template <class T>
Pulsable* opcion_con_accion(TarveloApp& app, T valor, const QString& etiqueta, T actual,
                            void (*al_elegir)(TarveloApp&, T)) {
  Pulsable* o = opcion(etiqueta, etiqueta, valor == actual);
  QObject::connect(o, &Pulsable::pulsado, &app, [&app, valor, al_elegir] {
    al_elegir(app, valor);
    app.pedir_refresco();
  });
  return o;
}

template Pulsable* opcion_con_accion(TarveloApp&, TipoIngreso, const QString&, TipoIngreso,
                                     void (*)(TarveloApp&, TipoIngreso));
template Pulsable* opcion_con_accion(TarveloApp&, bool, const QString&, bool, void (*)(TarveloApp&, bool));
template Pulsable* opcion_con_accion(TarveloApp&, Periodo, const QString&, Periodo, void (*)(TarveloApp&, Periodo));

std::vector<OpcionDe<TipoCuenta>> chips_tipo_cuenta(TarveloApp& app) {
  static const std::pair<TipoCuenta, const char*> tipos[] = {{TipoCuenta::Efectivo, "Efectivo"},
                                                             {TipoCuenta::Banco, "Banco"},
                                                             {TipoCuenta::Billetera, "Billetera virtual"},
                                                             {TipoCuenta::Tarjeta, "Tarjeta de crédito"}};
  std::vector<OpcionDe<TipoCuenta>> chips;
  for (const auto& [tipo, etiqueta] : tipos) {
    const QString texto = QString::fromUtf8(etiqueta);
    Pulsable* c = chip(texto, texto, std::nullopt, tipo == app.form_plata.tipo_cuenta_form);
    QObject::connect(c, &Pulsable::pulsado, &app, [&app, tipo] {
      elegir_tipo_cuenta(app, tipo);
      app.pedir_refresco();
    });
    chips.push_back({tipo, c});
  }
  return chips;
}

std::vector<OpcionDe<TipoIngreso>> chips_tipo_ingreso(TarveloApp& app) {
  std::vector<OpcionDe<TipoIngreso>> opciones;
  for (const TipoIngreso tipo : {TipoIngreso::Sueldo, TipoIngreso::Otro, TipoIngreso::SaldoInicial}) {
    opciones.push_back({tipo, opcion_con_accion(app, tipo, QString::fromUtf8(nombre_de_ingreso(tipo)),
                                                app.form_plata.tipo_ingreso_form, elegir_tipo_ingreso)});
  }
  return opciones;
}

QWidget* saldo_de_persona(const Libro& libro, Persona persona) {
  return saldo_de_persona(libro, persona, plata_anotada(libro, persona));
}

QWidget* saldo_de_persona(const Libro& libro, Persona persona, std::optional<Monto> anotada) {
  const Monto plata = anotada.value_or(0);
  const std::string texto =
      fmt::format("{}: {}", nombre_de_persona(libro, persona), anotada ? formatear_monto(plata) : "sin cargar");
  Pildora* p = pildora(color_de_persona(persona), texto_en_pantalla(texto));
  poner_tono(p->rotulo, anotada && plata < 0 ? std::optional(estilo::rojo) : std::nullopt);
  return p;
}

}  // namespace tarvelo
