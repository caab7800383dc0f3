#include "ui/shell/ventana.hpp"

#include <clocale>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>

#include "ui/piezas/estilo.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/recursos.hpp"

namespace tarvelo {

void preparar_aplicacion(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("tarvelo"));
  QApplication::setApplicationDisplayName(QStringLiteral("Tarvelo"));
  QApplication::setOrganizationDomain(QStringLiteral("tarvelo.io"));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.tarvelo.tarvelo"));
  app.setQuitOnLastWindowClosed(true);
  if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(s);
  QPalette p;
  p.setColor(QPalette::Window, estilo::color(estilo::negro));
  p.setColor(QPalette::WindowText, estilo::color(estilo::texto));
  p.setColor(QPalette::Base, estilo::color(estilo::fondo_campo));
  p.setColor(QPalette::Text, estilo::color(estilo::texto));
  p.setColor(QPalette::Button, estilo::color(estilo::fondo_boton));
  p.setColor(QPalette::ButtonText, estilo::color(estilo::gris_boton));
  p.setColor(QPalette::Highlight, estilo::color(estilo::seleccion));
  p.setColor(QPalette::HighlightedText, estilo::color(estilo::blanco));
  p.setColor(QPalette::PlaceholderText, estilo::color(estilo::gris_sugerencia));
  app.setPalette(p);
}

QIcon cargar_icono() {
  const QImage logo = logo_decodificado();
  if (logo.isNull()) return {};
  return QIcon(QPixmap::fromImage(logo.convertToFormat(QImage::Format_RGBA8888)));
}

QRect lugar_inicial(const QRect& pantalla) {
  if (!pantalla.isValid()) return QRect(QPoint(0, 0), tamano_inicial);
  const QSize s = tamano_inicial.boundedTo(pantalla.size());
  QRect r(QPoint(0, 0), s);
  r.moveCenter(pantalla.center());
  return r;
}

QSize minimo_en(const QRect& pantalla) {
  return pantalla.isValid() ? tamano_minimo.boundedTo(pantalla.size()) : tamano_minimo;
}

void preparar_ventana(QWidget& ventana) {
  ventana.setWindowTitle(QStringLiteral("Tarvelo"));
  ventana.setWindowIcon(cargar_icono());
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  const QRect disponible = pantalla ? pantalla->availableGeometry() : QRect();
  ventana.setMinimumSize(minimo_en(disponible));
  ventana.setGeometry(lugar_inicial(disponible));
}

int correr_programa(const std::function<void(QWidget&)>& antes_de_mostrar, const Lanzador& lanzar) {
  int argc = 1;
  char nombre[] = "tarvelo";
  char* argv[] = {nombre, nullptr};
  // Qt takes the user's locale as it starts; taking it first gives the opening below the
  // same system messages as everything after it.
  std::setlocale(LC_ALL, "");
  // The book is read while Qt starts: neither needs the other, and each takes about as long.
  // Without a thread to spare, each is done here when it is needed.
  EnParalelo<ResultadoDatos<LibroAbierto>> abriendo([carpeta = carpeta_de_datos()] { return abrir_libro(carpeta); },
                                                    lanzar);
  QApplication app(argc, argv);
  // The logo is decoded while the window is built; the sidebar waits for it if it must, or
  // decodes it itself.
  EnParalelo<QImage> decodificando(logo_decodificado, lanzar);
  preparar_aplicacion(app);

  TarveloApp ventana(abriendo.obtener());
  preparar_ventana(ventana);
  if (antes_de_mostrar) antes_de_mostrar(ventana);
  ventana.show();
  return QApplication::exec();
}

}  // namespace tarvelo
