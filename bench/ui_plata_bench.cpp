// "Plata" driven through its real widgets, off screen, on the ten-year book: switching to
// the page, a click on a chooser, one keystroke in the count input and one saved income,
// each until the window has been redrawn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "almacen/guardar.hpp"
#include "generar_libro.hpp"
#include "ui/piezas/pulsable.hpp"
#include "ui/plata/plata_acciones.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/revelar.hpp"

namespace tarvelo {
namespace {

const FechaHora momento_fijo{Fecha{std::chrono::year{2025}, std::chrono::month{12}, std::chrono::day{16}},
                             10 * 3600 + 30 * 60, 0};

// Runs what the event loop has pending: the coalesced refresh, then layout and painting.
void redibujar() {
  QApplication::processEvents();
  QApplication::processEvents();
}

// The window of the run, owned by `main` so that it goes before the application.
TarveloApp* ventana = nullptr;

void teclear(QWidget* w, Qt::Key tecla, const QString& texto) {
  QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &abajo);
  QApplication::sendEvent(w, &arriba);
}

void clic(QWidget* w) {
  const QPointF centro = QRectF(w->rect()).center();
  const QPointF global = w->mapToGlobal(centro);
  QMouseEvent abajo(QEvent::MouseButtonPress, centro, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent arriba(QEvent::MouseButtonRelease, centro, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &abajo);
  QApplication::sendEvent(w, &arriba);
}

Pulsable* hallar(const char* id) {
  for (Pulsable* p : ventana->findChildren<Pulsable*>(QString::fromLatin1(id))) {
    if (p->isVisibleTo(ventana)) return p;
  }
  std::abort();
}

// From "Anotar" to "Plata", as a click on the sidebar does it.
void ir_a_plata(benchmark::State& estado) {
  for (auto _ : estado) {
    estado.PauseTiming();
    ventana->ir_a_pantalla(Pantalla::Anotar);
    redibujar();
    estado.ResumeTiming();
    ventana->ir_a_pantalla(Pantalla::Plata);
    redibujar();
  }
}

// The cash count's chooser, on one account and then another.
void clic_en_elegir(benchmark::State& estado) {
  ventana->ir_a_pantalla(Pantalla::Plata);
  redibujar();
  bool otra = false;
  for (auto _ : estado) {
    clic(hallar(otra ? "contar-2" : "contar-3"));
    otra = !otra;
    redibujar();
  }
}

// One keystroke in the count input: a digit, then its deletion, in turns.
void tecla_en_conteo(benchmark::State& estado) {
  ventana->ir_a_pantalla(Pantalla::Plata);
  redibujar();
  QLineEdit* campo = ventana->form_plata.campo_contado;
  auto* linea = ventana->findChild<QLabel*>(QStringLiteral("linea-conteo"));
  campo->setFocus();
  const QString antes = linea->text();
  bool escrito = false;
  bool siguio = false;
  for (auto _ : estado) {
    if (escrito) {
      teclear(campo, Qt::Key_Backspace, QString());
    } else {
      teclear(campo, Qt::Key_5, QStringLiteral("5"));
    }
    escrito = !escrito;
    redibujar();
    siguio = siguio || linea->text() != antes;
  }
  if (!siguio) estado.SkipWithError("the count line did not follow the typing");
}

// "Anotar ingreso" with an amount typed: parse, rule, save of the whole book, refresh,
// redraw. Each adds one income, which takes the top of the sixty rows listed.
void anotar_un_ingreso(benchmark::State& estado) {
  ventana->ir_a_pantalla(Pantalla::Plata);
  redibujar();
  QLineEdit* monto = ventana->form_plata.campo_monto_ingreso;
  for (auto _ : estado) {
    estado.PauseTiming();
    monto->setText(QStringLiteral("1.500"));
    redibujar();
    estado.ResumeTiming();
    clic(hallar("anotar-ingreso"));
    redibujar();
  }
  if (!ventana->aviso || ventana->aviso->tipo != Aviso::Tipo::Info) estado.SkipWithError("the income was not saved");
}

// With --benchmark_repetitions, the spread of the repetitions besides their median.
void con_extremos(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

BENCHMARK(ir_a_plata)->Apply(con_extremos);
BENCHMARK(clic_en_elegir)->Apply(con_extremos);
BENCHMARK(tecla_en_conteo)->Apply(con_extremos);
BENCHMARK(anotar_un_ingreso)->Apply(con_extremos)->Iterations(30);

}  // namespace
}  // namespace tarvelo

int main(int argc, char** argv) {
  using namespace tarvelo;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  int resultado = 0;
  {
    QTemporaryDir carpeta;  // removed with everything in it when the run ends
    qputenv("TARVELO_DATOS", QFile::encodeName(carpeta.path()));
    if (!guardar_libro(a_ruta(carpeta.path()), generar_libro(1), momento_fijo.fecha)) return 1;
    TarveloApp app;
    if (!app.almacen) return 1;
    app.reloj = [] { return momento_fijo; };
    app.resize(920, 680);
    app.show();
    redibujar();
    ventana = &app;
    benchmark::RunSpecifiedBenchmarks();
    ventana = nullptr;
    resultado = 0;
  }
  benchmark::Shutdown();
  return resultado;
}
