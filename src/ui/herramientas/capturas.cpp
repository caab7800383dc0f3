// Draws every page of the window off screen into PNG files, so that the pages can be
// looked at without a display: tarvelo_capturas [folder] (default "capturas").
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScrollArea>
#include <QTemporaryDir>

#include "almacen/guardar.hpp"
#include "dinero/dinero.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"
#include "modelo/gastos.hpp"
#include "modelo/movimientos.hpp"
#include "ui/plata/plata_acciones.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/revelar.hpp"
#include "ui/shell/ventana.hpp"

using namespace tarvelo;

namespace {

// A small book of a couple, dated around `hoy`, so that the pages have something to show.
Libro libro_de_muestra(FechaHora ahora) {
  Libro l = libro_nuevo();
  l.nombre_ella = "Ana";
  l.nombre_yo = "Juan";
  agregar_cuenta(l, "Mercado Pago", TipoCuenta::Billetera, Persona::Yo);
  agregar_cuenta(l, "Visa", TipoCuenta::Tarjeta, Persona::Ella);
  registrar_ingreso(l, ahora, 1, TipoIngreso::SaldoInicial, 4500000, "");
  registrar_ingreso(l, ahora, 2, TipoIngreso::Sueldo, 85000000, "");
  registrar_deuda(l, ahora, "Carlos", "Préstamo", 12000000, dias_despues(ahora.fecha, 3), std::nullopt, 1, 0);
  // Today's list: a purchase split over two accounts, one on the card in installments, and
  // one partly paid with borrowed money.
  auto a_las = [&](unsigned hora) { return FechaHora{ahora.fecha, hora * 3600}; };
  guardar_gasto(l, std::nullopt, DatosGasto{"Super", "Coto", {{1, 1250000}, {3, 430050}}, "", 0, a_las(9), {}, 1});
  guardar_gasto(l, std::nullopt,
                DatosGasto{"Zapatillas", "", {{4, 9000000}}, "", 0, a_las(12), dias_despues(ahora.fecha, 20), 3});
  guardar_gasto(l, std::nullopt, DatosGasto{"Farmacia", "", {{2, 300000}}, "Mamá", 500000, a_las(18), {}, 1});
  return l;
}

void guardar_captura(QWidget& w, const QDir& carpeta, const QString& nombre) {
  QApplication::processEvents();
  w.grab().save(carpeta.filePath(nombre + QStringLiteral(".png")));
}

// The whole page inside the scroll container `scroll`, below the window's fold too.
void guardar_pagina_entera(QWidget& w, const char* scroll, const QDir& carpeta, const QString& nombre) {
  QApplication::processEvents();
  auto* area = w.findChild<QScrollArea*>(QString::fromLatin1(scroll));
  if (area == nullptr) return;
  QPixmap entera(area->widget()->size());
  entera.fill(Qt::black);  // the window's background, which the page itself does not paint
  area->widget()->render(&entera);
  entera.save(carpeta.filePath(nombre + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparar_aplicacion(app);
  const QDir destino(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("capturas"));
  if (!destino.mkpath(QStringLiteral("."))) return 1;

  QTemporaryDir datos;
  qputenv("TARVELO_DATOS", datos.path().toLocal8Bit());
  if (!guardar_libro(a_ruta(datos.path()), libro_de_muestra(ahora()), hoy())) return 1;

  // The offscreen screen is smaller than the window: draw it at its own size.
  TarveloApp ventana;
  preparar_ventana(ventana);
  ventana.resize(tamano_inicial);
  ventana.show();
  const char* nombres[] = {"1-anotar", "2-resumen", "3-plata", "4-deudas", "5-ajustes", "6-acerca"};
  for (int i = 0; i < cantidad_de_pantallas; ++i) {
    ventana.ir_a_pantalla(static_cast<Pantalla>(i));
    ventana.refrescar();
    guardar_captura(ventana, destino, QString::fromLatin1(nombres[i]));
  }
  // The whole of "Anotar", below the window's fold too.
  ventana.ir_a_pantalla(Pantalla::Anotar);
  ventana.refrescar();
  QApplication::processEvents();
  if (auto* scroll = ventana.findChild<QScrollArea*>(QStringLiteral("anotar-scroll"))) {
    QWidget* contenido = scroll->widget();
    QPixmap entera(contenido->size());
    entera.fill(Qt::black);  // the window's background, which the page itself does not paint
    contenido->render(&entera);
    entera.save(destino.filePath(QStringLiteral("1-anotar-entera.png")));
  }

  // "Plata" with a transfer and a cash count among its movements, and the card's form open.
  ventana.ir_a_pantalla(Pantalla::Plata);
  ventana.aplicar([](Libro& l) -> Resultado<std::string> {
    registrar_pase(l, ahora(), 2, 3, 2500000);
    return contar_plata(l, ahora(), 1, 4400000);
  });
  abrir_form_cuenta(ventana, ModoCuenta::Editar, 4);
  ventana.refrescar();
  guardar_captura(ventana, destino, QStringLiteral("3-plata-cuenta"));
  guardar_pagina_entera(ventana, "plata-scroll", destino, QStringLiteral("3-plata-entera"));

  ventana.ir_a_pantalla(Pantalla::Ajustes);
  ventana.guardar_nombres();
  ventana.refrescar();
  guardar_captura(ventana, destino, QStringLiteral("5-ajustes-aviso"));

  // A second view on the same folder finds it locked and shows the load-error page.
  TarveloApp segunda;
  preparar_ventana(segunda);
  segunda.resize(tamano_inicial);
  segunda.show();
  guardar_captura(segunda, destino, QStringLiteral("0-error-de-carga"));
  return 0;
}
