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
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/piezas/lista.hpp"
#include "ui/deudas/deudas_acciones.hpp"
#include "ui/plata/plata_acciones.hpp"
#include "ui/resumen/resumen_acciones.hpp"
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

// A busy stretch for "Resumen": one to three purchases on each of the 40 days before today,
// some split or on the card, and a cash count that found money missing.
void gastos_de_cuarenta_dias(Libro& l, FechaHora ahora) {
  const char* que[] = {"Verdulería", "Panadería", "Nafta", "Super", "Farmacia", "Kiosco", "Carnicería"};
  for (int d = 1; d <= 40; ++d) {
    for (int n = 0; n < 1 + (d * 7) % 3; ++n) {
      const FechaHora cuando{dias_despues(ahora.fecha, -d), static_cast<std::uint32_t>((9 + n * 5) * 3600)};
      const Id cuenta = static_cast<Id>(1 + (d + n) % 4);
      const Monto monto = 150000 + ((d * 37 + n * 101) % 60) * 25000;
      guardar_gasto(l, std::nullopt, DatosGasto{que[(d + n) % 7], "", {{cuenta, monto}}, "", 0, cuando, {}, 1});
    }
  }
  (void)contar_plata(l, FechaHora{dias_despues(ahora.fecha, -1), 20 * 3600}, 2, saldo_cuenta(l, 2) - 200000);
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
  // A list builds only the rows near the view: the rest too, for the whole page.
  for (ListaDeFilas* lista : area->widget()->findChildren<ListaDeFilas*>()) {
    for (std::size_t i = 0; i < lista->cuantas(); ++i) lista->construir_fila(i);
  }
  QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QPixmap entera(area->widget()->size());
  entera.fill(estilo::color(estilo::negro));  // the window's background, which the page itself does not paint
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
  guardar_pagina_entera(ventana, "anotar-scroll", destino, QStringLiteral("1-anotar-entera"));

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

  // "Resumen" by week and by month, with forty busy days before today.
  gastos_de_cuarenta_dias(ventana.libro, ahora());
  ventana.ir_a_pantalla(Pantalla::Resumen);
  ventana.refrescar();
  guardar_captura(ventana, destino, QStringLiteral("2-resumen-semana"));
  elegir_semana_o_mes(ventana, Periodo::Mes);
  ventana.refrescar();
  guardar_captura(ventana, destino, QStringLiteral("2-resumen-mes"));

  // "Deudas": the borrowed money paid off through its payment form, a loan recorded in
  // installments through the new-debt form, and the payment form open on Carlos's debt.
  ventana.ir_a_pantalla(Pantalla::Deudas);
  ventana.refrescar();
  Id de_carlos = 0;
  for (const Deuda& d : Registros<Deuda>(ventana.libro.deudas)) {
    if (d.acreedor == "Mamá") {
      abrir_pago(ventana, d.id);
      confirmar_pago(ventana);
    }
    if (d.acreedor == "Carlos") de_carlos = d.id;
  }
  {
    FormDeuda& f = ventana.form_deuda;
    f.en_cuotas = true;
    f.campo_acreedor->setText(QStringLiteral("Banco Nación"));
    f.campo_motivo->setText(QStringLiteral("Préstamo personal para el auto"));
    f.campo_monto->setText(QStringLiteral("45.000"));
    f.campo_cuotas->setText(QStringLiteral("12"));
    f.campo_cuota_actual->setText(QStringLiteral("4"));
    f.campo_vence->setText(QString::fromStdString(fecha_larga(dias_despues(hoy(), -2))));
    anotar_deuda(ventana);
  }
  abrir_pago(ventana, de_carlos);
  ventana.refrescar();
  guardar_captura(ventana, destino, QStringLiteral("4-deudas-pago"));
  // The whole page, in a window tall enough to hold it.
  ventana.resize(tamano_inicial.width(), 1400);
  ventana.refrescar();
  guardar_pagina_entera(ventana, "deudas-scroll", destino, QStringLiteral("4-deudas-entera"));
  ventana.resize(tamano_inicial);

  // A second view on the same folder finds it locked and shows the load-error page.
  TarveloApp segunda;
  preparar_ventana(segunda);
  segunda.resize(tamano_inicial);
  segunda.show();
  guardar_captura(segunda, destino, QStringLiteral("0-error-de-carga"));
  return 0;
}
