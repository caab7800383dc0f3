// "Anotar" driven through its real widgets, off screen, on the ten-year book: one keystroke,
// one saved purchase and one switch to the page, each until the window has been redrawn.

#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "almacen/guardar.hpp"
#include "generar_libro.hpp"
#include "ui/anotar/anotar_acciones.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/revelar.hpp"

namespace tarvelo {
namespace {

// A Tuesday inside the book's ten years, so that today's list holds the day's purchases.
const FechaHora momento_fijo{Fecha{std::chrono::year{2025}, std::chrono::month{12}, std::chrono::day{16}},
                             10 * 3600 + 30 * 60, 0};

// One window on a data folder holding the ten-year book, for the whole run.
struct Ventana {
  QTemporaryDir carpeta;
  std::unique_ptr<TarveloApp> app;

  Ventana() {
    qputenv("TARVELO_DATOS", QFile::encodeName(carpeta.path()));
    if (!guardar_libro(a_ruta(carpeta.path()), generar_libro(1), momento_fijo.fecha)) std::abort();
    app = std::make_unique<TarveloApp>();
    if (!app->almacen) std::abort();
    app->reloj = [] { return momento_fijo; };
    app->resize(920, 680);
    app->show();
    redibujar();
  }

  // Runs what the event loop has pending: the coalesced refresh, then layout and painting.
  static void redibujar() {
    QApplication::processEvents();
    QApplication::processEvents();
  }
};

Ventana& ventana() {
  static Ventana v;
  return v;
}

void teclear(QWidget* w, Qt::Key tecla, const QString& texto) {
  QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &abajo);
  QApplication::sendEvent(w, &arriba);
}

// One keystroke in the first amount: a digit, then its deletion, in turns.
void una_tecla(benchmark::State& estado) {
  TarveloApp& app = *ventana().app;
  app.ir_a_pantalla(Pantalla::Anotar);
  Ventana::redibujar();
  QLineEdit* monto = app.form_gasto.renglones[0].campo_monto;
  monto->setFocus();
  bool escrito = false;
  for (auto _ : estado) {
    if (escrito) {
      teclear(monto, Qt::Key_Backspace, QString());
    } else {
      teclear(monto, Qt::Key_5, QStringLiteral("5"));
    }
    escrito = !escrito;
    Ventana::redibujar();
  }
}

// "Anotar gasto" with a filled form: parse, rule, save of the whole book, refresh, redraw.
void anotar_un_gasto(benchmark::State& estado) {
  TarveloApp& app = *ventana().app;
  app.ir_a_pantalla(Pantalla::Anotar);
  Ventana::redibujar();
  const FormGasto& f = app.form_gasto;
  for (auto _ : estado) {
    estado.PauseTiming();
    f.campo_detalle->setText(QStringLiteral("Café"));
    f.renglones[0].campo_monto->setText(QStringLiteral("1.500"));
    Ventana::redibujar();
    estado.ResumeTiming();
    al_anotar_gasto(app);
    Ventana::redibujar();
  }
  if (!app.aviso || app.aviso->tipo != Aviso::Tipo::Info) estado.SkipWithError("the purchase was not saved");
}

// From "Resumen" back to "Anotar", as a click on the sidebar does it.
void volver_a_anotar(benchmark::State& estado) {
  TarveloApp& app = *ventana().app;
  for (auto _ : estado) {
    estado.PauseTiming();
    app.ir_a_pantalla(Pantalla::Resumen);
    Ventana::redibujar();
    estado.ResumeTiming();
    app.ir_a_pantalla(Pantalla::Anotar);
    Ventana::redibujar();
  }
}

// Saving adds to today's list, so it runs last, where it cannot weigh on the others.
BENCHMARK(una_tecla)->Unit(benchmark::kMillisecond);
BENCHMARK(volver_a_anotar)->Unit(benchmark::kMillisecond);
BENCHMARK(anotar_un_gasto)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace tarvelo

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
