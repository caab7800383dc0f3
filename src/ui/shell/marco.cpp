/*
 * Builds the window's frame: a fixed-width sidebar with the logo and six navigation buttons,
 * beside a stacked widget that holds one page per `Pantalla` at the same index. Each stack slot
 * starts as an empty unnamed widget; `armar_pagina` swaps in the page's named scroll container and
 * keeps the page object in `contenido_`. `refrescar_barra` runs on each full refresh: it marks the
 * chosen button, builds the current page if needed, and updates the debts badge. `ir_a_pantalla`
 * only changes state and asks for a refresh. When the data did not open, `armar_pagina_de_error`
 * fills the view with the error and a button that reveals the data folder.
 */
#include "ui/shell/marco.hpp"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "almacen/almacen.hpp"
#include "modelo/deudas.hpp"
#include "ui/shell/app.hpp"
#include "ui/piezas/accesible.hpp"
#include "ui/piezas/colores.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/shell/paginas.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/shell/recursos.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

// One sidebar entry: its label and icon, the objectName of the page's scroll container (which also
// marks the page as built), and the function that builds the page.
struct ItemBarra {
  const char* etiqueta;
  const char* icono;
  const char* scroll;
  std::unique_ptr<Pagina> (*armar)(TarveloApp&, QWidget*);
};

// In sidebar order, which is the order of `Pantalla`.
const ItemBarra items[cantidad_de_pantallas] = {
    {"Anotar", iconos::anotar, "anotar-scroll", pagina_anotar},
    {"Resumen", iconos::resumen, "resumen-scroll", pagina_resumen},
    {"Plata", iconos::plata, "plata-scroll", pagina_plata},
    {"Deudas", iconos::deudas, "deudas-scroll", pagina_deudas},
    {"Ajustes", iconos::ajustes, "ajustes-scroll", pagina_ajustes},
    {"Acerca de", iconos::acerca, "acerca-scroll", pagina_acerca},
};

// The width of every navigation button; the badge is placed from this right edge.
constexpr int ancho_item = 72;

Pulsable* boton_navegacion(const ItemBarra& item) {
  auto* b = new Pulsable(QString::fromUtf8(item.etiqueta), "nav");
  b->setFixedWidth(ancho_item);
  auto* l = columna(b, rem(0.25));
  l->setContentsMargins(0, rem(0.5), 0, rem(0.5));
  l->setAlignment(Qt::AlignHCenter);
  QLabel* dibujo = icono(item.icono, 19, estilo::gris_barra);
  dibujo->setObjectName(QStringLiteral("icono"));
  l->addWidget(dibujo, 0, Qt::AlignHCenter);
  b->rotulo = texto_plano(QString::fromUtf8(item.etiqueta));
  b->rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->addWidget(b->rotulo, 0, Qt::AlignHCenter);
  return b;
}

}  // namespace

// Red as soon as any pending debt is overdue, even one listed after a near one; amber when at
// least one is near; no badge otherwise.
std::optional<estilo::Rgb> color_de_insignia(const Libro& libro, Fecha hoy) {
  bool cerca = false;
  for (const Deuda* d : deudas_pendientes(libro.deudas)) {
    const std::optional<Urgencia> u = urgencia_de_deuda(*d, hoy);
    if (u == Urgencia::Vencida) return estilo::rojo;
    cerca = cerca || u == Urgencia::Cerca;
  }
  if (cerca) return estilo::ambar;
  return std::nullopt;
}

// When `app.logo` still shares its bytes with the embedded logo, the image decoded once is reused;
// otherwise `app.logo` is decoded as PNG. The image is scaled to `lado` times the device pixel
// ratio and tagged with that ratio, so 36 at ratio 2 gives 72×72 pixels drawn at 36 logical
// pixels. A null image gives an empty pixmap.
QPixmap logo_de(const TarveloApp& app, int lado) {
  // The embedded logo is decoded once for the whole program (the window icon too).
  const QImage logo = app.logo.isSharedWith(logo_embebido()) ? logo_decodificado() : QImage::fromData(app.logo, "PNG");
  if (logo.isNull()) return {};
  const qreal escala = app.devicePixelRatioF();
  QPixmap px = QPixmap::fromImage(logo.scaled(QSize(lado, lado) * escala, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  px.setDevicePixelRatio(escala);
  return px;
}

void TarveloApp::armar_marco() {
  auto* raiz = fila(this, 0);

  auto* barra = new QFrame;
  barra->setProperty("clase", "barra");
  barra->setFixedWidth(86);
  auto* lb = columna(barra, rem(0.25));
  lb->setContentsMargins(0, rem(0.75), 0, rem(0.75));

  auto* marca = texto_plano();
  marca->setObjectName(QStringLiteral("logo"));
  marca->setFixedSize(36, 36);
  marca->setPixmap(logo_de(*this, 36));
  lb->addWidget(marca, 0, Qt::AlignHCenter);
  lb->addSpacing(rem(0.5));  // the logo's bottom margin; the column's gap comes on top of it

  // The six items alone make the list of pages that screen readers count ("2 of 6").
  auto* lista = new QWidget;
  lista->setObjectName(QStringLiteral("paginas"));
  dar_rol(lista, QAccessible::List);
  auto* ll = columna(lista, 0);
  auto* arriba = columna(nullptr, rem(0.25));
  auto* abajo = columna(nullptr, rem(0.25));
  ll->addLayout(arriba);
  ll->addStretch(1);
  ll->addLayout(abajo);
  lb->addWidget(lista, 1);
  // Named once in the frame: naming tells screen readers, which would read it as a window.
  lista->setAccessibleName(QStringLiteral("Páginas"));

  paginas_ = new QStackedWidget;
  // Index `i` ties the entries together: `items[i]`, `botones_[i]`, stack slot `i` and
  // `Pantalla(i)` all refer to the same page.
  for (int i = 0; i < cantidad_de_pantallas; ++i) {
    const ItemBarra& item = items[i];
    botones_[i] = boton_navegacion(item);
    const auto p = static_cast<Pantalla>(i);
    connect(botones_[i], &Pulsable::pulsado, this, [this, p, i] {
      // A click on the sidebar while another of its items holds the focus takes the focus
      // along, so the next Space or Tab starts from the page the user chose.
      const auto& barra = botones_;
      // The focus moves only when another sidebar button already holds it; a click made while
      // focus is in a page leaves that focus where it is.
      if (std::find(barra.begin(), barra.end(), QApplication::focusWidget()) != barra.end()) {
        botones_[i]->setFocus(Qt::MouseFocusReason);
      }
      ir_a_pantalla(p);
      // The item keeps the focus, and Orca 43 does not speak a checked state coming to a list
      // item: the page switched is said.
      if (botones_[i]->hasFocus()) decir(botones_[i], QStringLiteral("%1, página actual").arg(botones_[i]->texto()));
    });
    (p == Pantalla::Ajustes || p == Pantalla::AcercaDe ? abajo : arriba)
        ->addWidget(botones_[i], 0, Qt::AlignHCenter);

    // A page is built once (armar_pagina); until then an empty stand-in.
    paginas_->addWidget(new QWidget);
  }

  // The badge is a child of the Deudas button, at its top right: x = 72 − rem(0.75) − the dot's
  // width. It stays hidden until `refrescar_barra` finds a color.
  insignia_ = new Punto(estilo::rojo, botones_[static_cast<int>(Pantalla::Deudas)]);
  insignia_->move(ancho_item - rem(0.75) - insignia_->width(), rem(0.375));
  insignia_->setObjectName(QStringLiteral("insignia"));
  insignia_->hide();

  raiz->addWidget(barra);
  raiz->addWidget(paginas_, 1);
}

void TarveloApp::refrescar_barra() {
  for (int i = 0; i < cantidad_de_pantallas; ++i) {
    const bool elegido = i == static_cast<int>(pantalla);
    // Only buttons whose chosen state changed are touched, so a full refresh on the same page
    // repaints no icon and sends no accessibility event.
    if (botones_[i]->elegido() != elegido) {
      botones_[i]->poner_elegido(elegido);
      botones_[i]->findChild<QLabel*>(QStringLiteral("icono"))->setPixmap(
          iconos::pintar(items[i].icono, 19, elegido ? estilo::sobre_claro : estilo::gris_barra));
      QAccessible::State cambio;
      cambio.selected = true;
      cambio.checked = true;
      QAccessibleStateChangeEvent evento(botones_[i], cambio);
      QAccessible::updateAccessibility(&evento);
    }
  }
  // The current page is built before `refrescar` refreshes it and switches the stack; pages
  // already built return at once.
  armar_pagina(pantalla);
  const std::optional<estilo::Rgb> color = color_de_insignia(libro, hoy());
  if (color) insignia_->poner_color(*color);
  insignia_->setVisible(color.has_value());
  // The dot says nothing to a screen reader: the item says it.
  Pulsable* deudas = botones_[static_cast<int>(Pantalla::Deudas)];
  const QString dice = !color                    ? QString()
                       : *color == estilo::rojo ? QStringLiteral("Hay deudas vencidas")
                                                : QStringLiteral("Hay deudas que vencen pronto");
  // The description is set only when it differs, so a refresh with the same debts does not rename
  // it for screen readers.
  if (deudas->accessibleDescription() != dice) deudas->setAccessibleDescription(dice);
}

void TarveloApp::armar_pagina(Pantalla p) {
  const int i = static_cast<int>(p);
  QWidget* suplente = paginas_->widget(i);
  const QString id = QString::fromUtf8(items[i].scroll);
  // A built page's slot carries the scroll id as its objectName; the empty widget has none.
  if (suplente->objectName() == id) return;  // built already
  auto* contenido = new QWidget;
  // Inserting at `i` pushes the empty widget to `i + 1`, and removing it brings the indices back
  // in line with `Pantalla`. `contenido_[i]` may be null when the page has nothing to refresh.
  paginas_->insertWidget(i, contenedor_pantalla(id, contenido));
  paginas_->removeWidget(suplente);
  delete suplente;
  contenido_[i] = items[i].armar(*this, contenido);
}

void TarveloApp::armar_pagina_de_error() {
  auto* l = columna(this, rem(0.75));
  l->setContentsMargins(rem(2), rem(2), rem(2), rem(2));
  l->addStretch(1);
  l->addWidget(titulo(QStringLiteral("No se pudieron abrir tus datos")), 0, Qt::AlignHCenter);
  auto* texto = texto_plano(texto_en_pantalla(error_carga));
  texto->setObjectName(QStringLiteral("error-carga"));
  texto->setProperty("clase", "error-carga");
  texto->setWordWrap(true);
  texto->setAlignment(Qt::AlignHCenter);
  texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
  l->addWidget(texto);
  Pulsable* abrir = boton_secundario(QStringLiteral("abrir-carpeta"), QStringLiteral("Abrir carpeta de datos"));
  connect(abrir, &Pulsable::pulsado, this, [this] { al_abrir_carpeta_error(); });
  l->addWidget(abrir, 0, Qt::AlignHCenter);
  l->addStretch(1);
}

void TarveloApp::ir_a_pantalla(Pantalla p) {
  pantalla = p;
  // A page switch drops the status and any armed delete, so neither is carried over to the new
  // page.
  aviso.reset();
  por_borrar.reset();
  pedir_refresco();
}

void TarveloApp::al_abrir_carpeta() {
  if (!almacen) return;
  // Reveals the data file when its status can be read and it exists; otherwise it reveals the data
  // folder instead.
  const std::filesystem::path datos = ruta_de_datos(almacen->carpeta_datos);
  std::error_code e;
  const std::filesystem::file_status estado = std::filesystem::status(datos, e);
  revelador(e || !std::filesystem::exists(estado) ? almacen->carpeta_datos : datos);
}

// Without a store there is no `carpeta_datos`, so the default data folder is revealed.
void TarveloApp::al_abrir_carpeta_error() { revelador(carpeta_de_datos()); }

}  // namespace tarvelo
