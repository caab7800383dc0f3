#pragma once
// Helpers of the window's tests: a private data folder, a fixed clock, finding widgets by
// element id and typing any text.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <QAccessible>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "almacen/documento.hpp"
#include "comun/fechas_de_prueba.hpp"
#include "ui/shell/app.hpp"
#include "ui/piezas/lista.hpp"
#include "ui/piezas/pulsable.hpp"

namespace prueba {

using namespace std::chrono_literals;

// Tuesday 16 December 2025, 10:30.
inline constexpr tarvelo::FechaHora ahora_fijo = tarvelo::FECHA_PRUEBA;

// The widget with that element id that is visible inside `raiz`, or null. A list builds
// only the rows near the screen: the row holding the id is built and scrolled into view.
template <class W = QWidget>
W* buscar(QWidget* raiz, const QString& id) {
  for (int vez = 0; vez < 2; ++vez) {
    for (W* w : raiz->findChildren<W*>(id)) {
      if (w->isVisibleTo(raiz)) return w;
    }
    if (id.isEmpty()) return nullptr;
    bool construida = false;
    for (tarvelo::ListaDeFilas* l : raiz->findChildren<tarvelo::ListaDeFilas*>()) {
      if (l->isVisibleTo(raiz) && l->mostrar_elemento(id)) construida = true;
    }
    if (!construida) return nullptr;
  }
  return nullptr;
}

// Whether an element with that id is shown.
inline bool se_ve(QWidget* raiz, const QString& id) { return buscar(raiz, id) != nullptr; }

// Whether the shown chip or option with that id is the chosen one.
inline bool elegido(QWidget* raiz, const QString& id) {
  auto* p = buscar<tarvelo::Pulsable>(raiz, id);
  return p != nullptr && p->elegido();
}

// The status text, empty without one.
inline QString aviso(const tarvelo::TarveloApp& app) {
  return app.aviso ? QString::fromStdString(app.aviso->texto) : QString();
}

// The document that holds exactly the book in memory, as saving writes it.
inline std::string en_disco(const tarvelo::TarveloApp& app) {
  std::string texto;
  tarvelo::escribir_libro(app.libro, texto);
  return texto;
}

inline void enter(QLineEdit* campo) { QTest::keyClick(campo, Qt::Key_Return); }

// Types `texto` into `w` key by key; characters outside ASCII go as text of an unknown key,
// since QTest::keyClicks refuses them.
inline void escribir(QWidget* w, const QString& texto) {
  for (const QChar c : texto) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(w, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// Whether `w` as drawn shows a pixel of about colour `c` (text strokes count).
inline bool pinta_color(QWidget* w, const QColor& c) {
  const QImage img = w->grab().toImage();
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QColor p = img.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= 24) return true;
    }
  }
  return false;
}

// Clicks the middle of a clickable with the left button.
inline void pulsar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

// Clicks the shown clickable with that id inside `raiz`, failing the test when none is shown.
inline void pulsar(QWidget* raiz, const QString& id) {
  auto* p = buscar<tarvelo::Pulsable>(raiz, id);
  QVERIFY2(p, qPrintable(QStringLiteral("no element with id \"%1\" is shown").arg(id)));
  pulsar(p);
}

// Runs what the event loop holds now: posted layout requests, the zero-delay timers a refresh
// starts, and what those post in turn. However busy the machine, the window has then settled;
// a wait of some milliseconds may end before it has.
inline void asentar() {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Shows page `p` and refreshes.
inline void ir(tarvelo::TarveloApp& app, tarvelo::Pantalla p) {
  app.ir_a_pantalla(p);
  app.refrescar();
}

// Shows page `p`, refreshes and lets the window settle: the page laid out, its focus placed.
inline void ir_asentado(tarvelo::TarveloApp& app, tarvelo::Pantalla p) {
  ir(app, p);
  asentar();
}

// What a screen reader is given for `w`.
inline QAccessibleInterface* accesible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// What a screen reader calls `w`.
inline QString nombre_accesible(QWidget* w) { return accesible(w)->text(QAccessible::Name); }

// What the window had screen readers say last (a notification nobody sees), or empty when
// it says nothing now.
inline QString anunciado(QWidget* ventana) {
  auto* voz = ventana->findChild<QLabel*>(QStringLiteral("anuncio"), Qt::FindDirectChildrenOnly);
  return voz != nullptr && voz->isVisible() ? voz->text() : QString();
}

// Lets the last notification go, so that the next check sees only what comes after.
inline void olvidar_anuncio(QWidget* ventana) {
  if (auto* voz = ventana->findChild<QLabel*>(QStringLiteral("anuncio"), Qt::FindDirectChildrenOnly)) voz->hide();
}

// What a screen reader says of a Tab stop: its id when it has one, else its accessible name.
inline QString parada(QWidget* w) { return w->objectName().isEmpty() ? nombre_accesible(w) : w->objectName(); }

// A double-click as the X server delivers it: press and release; the event loop runs; the
// second press comes as a double-click event, then its release, both to the widget then
// under the pointer (a refresh may have rebuilt what was there).
inline void doble_clic(QWidget* w) {
  QWidget* ventana = w->window();
  const QPoint en_ventana = w->mapTo(ventana, w->rect().center());
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  QCoreApplication::processEvents();
  QWidget* debajo = ventana->childAt(en_ventana);
  if (!debajo) debajo = ventana;
  const QPoint punto = debajo->mapFrom(ventana, en_ventana);
  QTest::mouseDClick(debajo, Qt::LeftButton, Qt::NoModifier, punto);
  QTest::mouseRelease(debajo, Qt::LeftButton, Qt::NoModifier, punto);
}

inline std::string leer_archivo(const QString& ruta) {
  std::ifstream f(ruta.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

inline void escribir_archivo(const QString& ruta, const std::string& bytes) {
  std::ofstream(ruta.toStdString(), std::ios::binary) << bytes;
}

// Stands in for the desktop while it lives: records every file URL the program asks to open.
class Escritorio : public QObject {
  Q_OBJECT
 public:
  Escritorio() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abrir"); }
  ~Escritorio() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QList<QUrl> abiertas;
 public slots:
  void abrir(const QUrl& url) { abiertas.append(url); }
};

// A data folder of its own for each test (TARVELO_DATOS), and the root view on it.
struct Entorno {
  QTemporaryDir carpeta;
  std::unique_ptr<tarvelo::TarveloApp> app;

  Entorno() { qputenv("TARVELO_DATOS", QFile::encodeName(carpeta.path())); }
  QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }

  // Writes `libro` as the folder's book file (datos.json), as saving does.
  void poner_libro(const tarvelo::Libro& libro) const {
    std::string texto;
    tarvelo::escribir_libro(libro, texto);
    escribir_archivo(ruta(QStringLiteral("datos.json")), texto);
  }

  // Builds the root view on the folder, shows it and stands its clock still.
  tarvelo::TarveloApp& abrir() {
    app = std::make_unique<tarvelo::TarveloApp>();
    app->reloj = [] { return ahora_fijo; };
    app->resize(920, 680);
    app->show();
    if (!QTest::qWaitForWindowExposed(app.get())) qWarning("the window was not exposed");
    app->refrescar();
    return *app;
  }

  // As `abrir`, and the window made the active one, as a user's is: focus moves only there.
  tarvelo::TarveloApp& abrir_activa() {
    tarvelo::TarveloApp& a = abrir();
    QApplication::setActiveWindow(&a);
    if (!QTest::qWaitForWindowActive(&a)) qWarning("the window did not become active");
    return a;
  }
};

}  // namespace prueba

// Finds a visible widget by element id into `var`, failing the test with the id when none is shown.
#define HALLAR(var, Tipo, raiz, id)                 \
  Tipo* var = prueba::buscar<Tipo>((raiz), (id));   \
  QVERIFY2(var, qPrintable(QStringLiteral("no element with id \"%1\" is shown").arg(id)))
