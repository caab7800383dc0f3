// What every list's rows promise the list that builds them lazily: a built row's element ids
// are all found without building it, it has a name for screen readers, and its height as
// measured unbuilt is close to its height built.
#include <memory>

#include "anotar/anotar_ayuda.hpp"
#include "deudas/deudas_ayuda.hpp"
#include "resumen/resumen_ayuda.hpp"
#include "modelo/deudas.hpp"
#include "ui/anotar/fila_gasto.hpp"
#include "ui/deudas/lista_deudas.hpp"
#include "ui/plata/plata_listas.hpp"
#include "ui/plata/plata_logica.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// The list that page `p` shows inside its scroll container `scroll`.
ListaDeFilas* lista_de(TarveloApp& app, Pantalla p, const char* scroll) {
  prueba::ir_asentado(app, p);
  QWidget* area = prueba::buscar(&app, QString::fromLatin1(scroll));
  if (area == nullptr) return nullptr;
  const QList<ListaDeFilas*> listas = area->findChildren<ListaDeFilas*>();
  return listas.isEmpty() ? nullptr : listas.first();
}

// Every row of `filas` built, as the list builds one, and held to the promise. The height may
// be a guess (a row that wraps is taller), so the rows given are of the usual shape.
void cumple(FilasDeLista& filas, ListaDeFilas* lista, int ancho) {
  QVERIFY(lista);
  QVERIFY(filas.cuantas() > 0);
  for (std::size_t i = 0; i < filas.cuantas(); ++i) {
    const QString fila_i = QStringLiteral("row %1").arg(i);
    QVERIFY2(!filas.nombre(i).isEmpty(), qPrintable(fila_i));
    const int medido = filas.alto(i, ancho);
    std::unique_ptr<QWidget> fila(filas.construir(i));
    QVERIFY2(fila, qPrintable(fila_i));
    preparar_muestra(lista, fila.get());
    QList<QObject*> dentro = fila->findChildren<QObject*>();
    dentro.prepend(fila.get());
    int con_id = 0;
    for (QObject* o : dentro) {
      const QString id = o->objectName();
      if (id.isEmpty() || id.startsWith(QLatin1String("qt_"))) continue;
      ++con_id;
      QVERIFY2(filas.contiene(i, id), qPrintable(fila_i + QStringLiteral(": \"%1\" is not found unbuilt").arg(id)));
    }
    QVERIFY2(con_id > 0, qPrintable(fila_i));
    const int construido = fila->hasHeightForWidth() ? fila->heightForWidth(ancho) : fila->sizeHint().height();
    QVERIFY2(std::abs(construido - medido) <= 2,
             qPrintable(fila_i + QStringLiteral(": %1 px measured, %2 px built").arg(medido).arg(construido)));
  }
}

}  // namespace

class FilasDeListaTest : public QObject {
  Q_OBJECT
 private slots:
  void las_compras() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
    Gasto en_partes = prueba::compra(10, 16, 150'000);
    en_partes.salio.push_back({2, 2'500});
    Gasto con_tarjeta = prueba::compra(11, 16, 90'000, 3);
    app.libro.gastos = {en_partes, con_tarjeta, prueba::compra(12, 16, 300)};
    app.libro.deudas = {prueba::deuda_de_gasto(13, 11, "Visa", 90'000, 3)};
    app.libro.ultimo_id = 20;
    ListaDeFilas* lista = lista_de(app, Pantalla::Anotar, "anotar-scroll");
    FilasDeGastos filas(app, lista);
    filas.poner({&app.libro.gastos[0], &app.libro.gastos[1], &app.libro.gastos[2]});
    cumple(filas, lista, 580);
  }

  void los_movimientos() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro.ingresos.push_back(Ingreso{10, prueba::ahora_fijo, 1, TipoIngreso::Sueldo, 150'000, "Aguinaldo"});
    app.libro.ajustes.push_back(Ajuste{11, prueba::ahora_fijo, 2, -500});
    app.libro.pases.push_back(Pase{12, prueba::ahora_fijo, 1, 2, 2'000});
    app.libro.ultimo_id = 20;
    ListaDeFilas* lista = lista_de(app, Pantalla::Plata, "plata-scroll");
    FilasDeMovimientos filas(app, lista);
    filas.poner(juntar_movimientos(app.libro, NombresDeCuentas(app.libro), 10));
    QCOMPARE(filas.cuantas(), std::size_t{3});
    cumple(filas, lista, 580);
  }

  void las_fichas_de_deudas() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
    Deuda con_pagos = prueba::deuda(10, 9'000'000, prueba::dia_de_diciembre(20));
    prueba::pagar(con_pagos, 11, 1'000);
    prueba::pagar(con_pagos, 12, 2'000);
    Deuda en_cuotas = prueba::deuda(13, 300'000, prueba::dia_de_diciembre(5), 3);
    en_cuotas.motivo = "La heladera";
    Deuda saldada = prueba::deuda(14, 1'000);
    prueba::pagar(saldada, 15, 1'000);
    Deuda de_tarjeta = prueba::deuda(16, 50'000);
    de_tarjeta.tarjeta = 3;
    ListaDeFilas* lista = lista_de(app, Pantalla::Deudas, "deudas-scroll");
    prueba::mostrar_deudas(app, {con_pagos, en_cuotas, saldada, de_tarjeta}, 20);
    FilasDeDeudas filas(app, lista, nullptr);
    std::vector<const Deuda*> todas;
    for (const Deuda& d : app.libro.deudas) todas.push_back(&d);
    filas.poner(todas);
    cumple(filas, lista, 580);
  }
};

QTEST_MAIN(FilasDeListaTest)
#include "filas_de_lista_test.moc"
