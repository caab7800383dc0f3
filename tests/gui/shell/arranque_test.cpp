// The program's start, with and without threads to spare: the book opens either way.
#include <atomic>
#include <cerrno>

#include <QApplication>
#include <QTimer>

#include "ayuda.hpp"
#include "modelo/libro.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/ventana.hpp"

using namespace tarvelo;

// Runs the whole program twice, once where starting a thread works and once where every attempt
// fails, and checks that the book opens either way.
class ArranqueTest : public QObject {
  Q_OBJECT
 private slots:
  void abre_el_libro_con_o_sin_hilos_data() {
    QTest::addColumn<bool>("hay_hilos");
    QTest::newRow("hilos de sobra") << true;
    // std::thread reports a system with no threads left by throwing std::system_error with EAGAIN,
    // which is what the launcher imitates in this row.
    QTest::newRow("no hay ningún hilo") << false;
  }
  void abre_el_libro_con_o_sin_hilos() {
    QFETCH(bool, hay_hilos);
    prueba::Entorno e;
    Libro libro = libro_nuevo();
    libro.nombre_ella = "Ana María";
    e.poner_libro(libro);

    std::atomic<int> pedidos = 0;
    const Lanzador lanzar = [&](std::function<void()> tarea) {
      // The count goes up before the throw, so the row without threads still expects 2 requests:
      // the program asks for both tasks even after the first launch fails.
      ++pedidos;
      if (!hay_hilos) throw std::system_error(EAGAIN, std::generic_category(), "Resource temporarily unavailable");
      return std::thread(std::move(tarea));
    };
    std::string nombre_abierto;
    bool con_datos = false;
    const int salida = correr_programa(
        [&](QWidget& ventana) {
          auto& app = dynamic_cast<TarveloApp&>(ventana);
          nombre_abierto = app.libro.nombre_ella;
          con_datos = app.almacen.has_value();
          // The close is queued on the event loop rather than done inside the callback, so the
          // window is only closed once the loop is running.
          QTimer::singleShot(0, &ventana, &QWidget::close);
        },
        lanzar);
    QCOMPARE(salida, 0);
    QCOMPARE(pedidos.load(), 2);  // the book and the logo
    QVERIFY(con_datos);
    QCOMPARE(nombre_abierto, std::string("Ana María"));
  }
};

QTEST_APPLESS_MAIN(ArranqueTest)
#include "arranque_test.moc"
