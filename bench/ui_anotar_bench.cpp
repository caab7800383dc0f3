// "Anotar" driven through its real widgets, off screen, on the ten-year book, with 12, 100
// or 400 purchases in today's list (the argument): one keystroke, one click, one saved
// purchase and one switch to the page, each until the window has been redrawn. The cost
// of each should not depend on the argument.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "almacen/guardar.hpp"
#include "generar_libro.hpp"
#include "ui/anotar/anotar_acciones.hpp"
#include "ui/anotar/anotar_logica.hpp"
#include "ui/anotar/form_gasto_renglones.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/revelar.hpp"

namespace tarvelo {
namespace {

// A Tuesday inside the book's ten years, so that today's list holds the day's purchases.
const FechaHora momento_fijo{Fecha{std::chrono::year{2025}, std::chrono::month{12}, std::chrono::day{16}},
                             10 * 3600 + 30 * 60, 0};

// One window on a data folder holding the ten-year book, for the whole run. It lives in
// `main`'s scope, so that it goes before the application and its folder is removed.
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

  // Runs what the event loop has pending: the coalesced refresh, deferred deletes, then
  // layout and painting.
  static void redibujar() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
};

Ventana* la_ventana = nullptr;

// Makes today's list hold `filas` purchases: the day's own, then copies of earlier ones
// dated today (every kind of row: one to three parts, cards, borrowed money). Untimed.
void poner_filas_de_hoy(TarveloApp& app, std::int64_t filas) {
  Libro& libro = app.libro;
  const Fecha hoy = app.hoy();
  std::erase_if(libro.gastos, [&](const Gasto& g) { return g.fecha.fecha == hoy && g.id > 1'000'000'000; });
  std::int64_t de_hoy = static_cast<std::int64_t>(gastos_del_dia(libro.gastos, hoy).size());
  Id id = 1'000'000'000;
  for (std::size_t i = 0; de_hoy < filas && i < libro.gastos.size(); ++i, ++de_hoy) {
    Gasto copia = libro.gastos[i * 37 % libro.gastos.size()];
    copia.id = ++id;
    copia.fecha = FechaHora{hoy, copia.fecha.segundo, 0};
    libro.gastos.push_back(std::move(copia));
  }
  app.form_gasto.editando.reset();
  app.ir_a_pantalla(Pantalla::Anotar);
  app.refrescar();
  Ventana::redibujar();
}

void teclear(QWidget* w, Qt::Key tecla, const QString& texto) {
  QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &abajo);
  QApplication::sendEvent(w, &arriba);
}

void filas_listadas(benchmark::State& estado) {
  estado.counters["filas"] = static_cast<double>(estado.range(0));
}

// One keystroke in the first amount: a digit, then its deletion, in turns.
void una_tecla(benchmark::State& estado) {
  TarveloApp& app = *la_ventana->app;
  poner_filas_de_hoy(app, estado.range(0));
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
  filas_listadas(estado);
}

// A click that changes no book: the first part row's source, between two accounts, in turns.
void un_clic(benchmark::State& estado) {
  TarveloApp& app = *la_ventana->app;
  poner_filas_de_hoy(app, estado.range(0));
  const Origen a = Origen::de_cuenta(app.libro.cuentas[0].id);
  const Origen b = Origen::de_cuenta(app.libro.cuentas[1].id);
  bool en_a = false;
  for (auto _ : estado) {
    poner_de_donde(app, 0, en_a ? b : a);
    en_a = !en_a;
    Ventana::redibujar();
  }
  poner_de_donde(app, 0, a);
  Ventana::redibujar();
  filas_listadas(estado);
}

// "Anotar gasto" with a filled form: parse, rule, save of the whole book, refresh, redraw.
// The purchase is taken out again, untimed, so that every repetition meets the same list.
void anotar_un_gasto(benchmark::State& estado) {
  TarveloApp& app = *la_ventana->app;
  poner_filas_de_hoy(app, estado.range(0));
  const FormGasto& f = app.form_gasto;
  bool guardado = true;
  for (auto _ : estado) {
    estado.PauseTiming();
    f.campo_detalle->setText(QStringLiteral("Café"));
    f.renglones[0].campo_monto->setText(QStringLiteral("1.500"));
    Ventana::redibujar();
    const Id nuevo = app.libro.ultimo_id + 1;
    estado.ResumeTiming();
    al_anotar_gasto(app);
    Ventana::redibujar();
    estado.PauseTiming();
    guardado = guardado && app.aviso && app.aviso->tipo == Aviso::Tipo::Info;
    std::erase_if(app.libro.gastos, [nuevo](const Gasto& g) { return g.id == nuevo; });
    app.refrescar();
    Ventana::redibujar();
    estado.ResumeTiming();
  }
  if (!guardado) estado.SkipWithError("the purchase was not saved");
  filas_listadas(estado);
}

// From "Resumen" back to "Anotar", as a click on the sidebar does it.
void volver_a_anotar(benchmark::State& estado) {
  TarveloApp& app = *la_ventana->app;
  poner_filas_de_hoy(app, estado.range(0));
  for (auto _ : estado) {
    estado.PauseTiming();
    app.ir_a_pantalla(Pantalla::Resumen);
    Ventana::redibujar();
    estado.ResumeTiming();
    app.ir_a_pantalla(Pantalla::Anotar);
    Ventana::redibujar();
  }
  filas_listadas(estado);
}

// With --benchmark_repetitions, each figure's median comes with the range of the repetitions.
void filas(benchmark::internal::Benchmark* b) {
  b->Arg(12)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

BENCHMARK(una_tecla)->Apply(filas);
BENCHMARK(un_clic)->Apply(filas);
BENCHMARK(volver_a_anotar)->Apply(filas);
BENCHMARK(anotar_un_gasto)->Apply(filas)->Iterations(30);

}  // namespace
}  // namespace tarvelo

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without a runtime folder Qt makes one in the temporary folder and leaves it there.
  std::unique_ptr<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    tarvelo::Ventana ventana;
    tarvelo::la_ventana = &ventana;
    benchmark::RunSpecifiedBenchmarks();
    tarvelo::la_ventana = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
