#pragma once
// What every benchmark of the window shares: a moment inside the ten-year book, the window
// on a data folder holding that book, a redraw, a typed key, a click, and the range of the
// repetitions beside their median.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "almacen/guardar.hpp"
#include "generar_libro.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/revelar.hpp"

namespace tarvelo {

// A Tuesday inside the book's ten years, so that today's list holds the day's purchases.
inline const FechaHora momento_fijo{Fecha{std::chrono::year{2025}, std::chrono::month{12}, std::chrono::day{16}},
                                    10 * 3600 + 30 * 60, 0};

// Runs what the event loop has pending: the coalesced refresh, deferred deletes, then
// layout and painting.
inline void redibujar() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

inline void teclear(QWidget* w, Qt::Key tecla, const QString& texto) {
  QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &abajo);
  QApplication::sendEvent(w, &arriba);
}

// A left click in the middle of `w`, as the mouse gives it.
inline void clic(QWidget* w) {
  const QPointF medio = QRectF(w->rect()).center();
  const QPointF global = w->mapToGlobal(medio);
  QMouseEvent abajo(QEvent::MouseButtonPress, medio, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent arriba(QEvent::MouseButtonRelease, medio, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &abajo);
  QApplication::sendEvent(w, &arriba);
}

// The window on a data folder holding the ten-year book, for the whole run. `main` owns it,
// so that it goes before the application does, and its folder with it.
struct VentanaDelLibro {
  QTemporaryDir carpeta;
  std::unique_ptr<TarveloApp> app;

  VentanaDelLibro() {
    qputenv("TARVELO_DATOS", QFile::encodeName(carpeta.path()));
    if (!guardar_libro(a_ruta(carpeta.path()), generar_libro(1), momento_fijo.fecha)) std::abort();
    abrir();
  }

  // A new window on the book, shown and drawn, in place of the one there was.
  void abrir() {
    app.reset();
    redibujar();
    app = std::make_unique<TarveloApp>();
    if (!app->almacen) std::abort();
    app->reloj = [] { return momento_fijo; };
    app->resize(920, 680);
    app->show();
    redibujar();
  }
};

// Lets the window idle for `ms`, as a person gives it before the next gesture.
inline void reposar(int ms) {
  QElapsedTimer reposo;
  reposo.start();
  while (reposo.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// With --benchmark_repetitions, each figure's median comes with the range of the repetitions.
inline void con_extremos(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond);
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

// One timed gesture per repetition, timed by hand, each figure with its range.
inline void una_por_repeticion(benchmark::internal::Benchmark* b, int repeticiones) {
  b->UseManualTime()->Iterations(1)->Repetitions(repeticiones);
  con_extremos(b);
}

// A benchmark program's `main`: the application off screen, the window on the book (left
// idle for `reposo_ms` first, as a person meets it), and every benchmark with `ventana`
// pointing at it.
inline int correr_con_ventana(int argc, char** argv, VentanaDelLibro*& ventana, int reposo_ms = 0) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without a runtime folder Qt makes one in the temporary folder and leaves it there.
  std::unique_ptr<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  }
  QApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    VentanaDelLibro v;
    reposar(reposo_ms);
    ventana = &v;
    benchmark::RunSpecifiedBenchmarks();
    ventana = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace tarvelo
