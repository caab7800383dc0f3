/*
 * Builds the chooser pieces the pages share: a chip toggle with an optional coloured dot, one
 * partner option that hands its partner to a callback, and a partner's balance pill. Each takes
 * its selection as an argument and keeps none.
 */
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
  // The label lets mouse events through, so a click on the text reaches the chip and fires its
  // press.
  c->rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->addWidget(c->rotulo);
  return c;
}

Pulsable* elegir_persona(const QString& prefijo, const Libro& libro, Persona elegida, AlElegirPersona al_elegir,
                         Persona persona) {
  Pulsable* o = opcion(QStringLiteral("%1-%2").arg(prefijo, mostrar_persona(persona)),
                       texto_en_pantalla(nombre_de_persona(libro, persona)), persona == elegida);
  // `persona` is captured by value, so each of the two options built for one chooser hands back
  // its own partner.
  QObject::connect(o, &Pulsable::pulsado, o, [al_elegir = std::move(al_elegir), persona] { al_elegir(persona); });
  return o;
}

QWidget* saldo_de_persona(const Libro& libro, Persona persona) {
  return saldo_de_persona(libro, persona, plata_anotada(libro, persona));
}

QWidget* saldo_de_persona(const Libro& libro, Persona persona, std::optional<Monto> anotada) {
  // `plata` is only shown or compared when `anotada` holds a value; with none the pill reads "sin
  // cargar" in the default tone, never red.
  const Monto plata = anotada.value_or(0);
  const std::string texto =
      fmt::format("{}: {}", nombre_de_persona(libro, persona), anotada ? formatear_monto(plata) : "sin cargar");
  Pildora* p = pildora(color_de_persona(persona), texto_en_pantalla(texto));
  poner_tono(p->rotulo, anotada && plata < 0 ? std::optional(estilo::rojo) : std::nullopt);
  return p;
}

}  // namespace tarvelo
