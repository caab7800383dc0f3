// The first visit of "Plata", "Deudas" and "Resumen" after the program starts, on the
// ten-year book, as a click on the sidebar gives it, until the window has been redrawn:
// each repetition starts a new window on the book (untimed), shows it, and times the switch.
// `con_reposo` clicks after the window has idled a second, as a person reaches for the
// sidebar: by then the window has built the page while it waited. `al_instante` clicks as soon
// as the window is drawn, before that: the page is built on the click.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>

#include "ventana_bench.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {
namespace {

VentanaDelLibro* ventana = nullptr;

void primera_visita(benchmark::State& estado, Pantalla pantalla, int reposo_ms) {
  for (auto _ : estado) {
    ventana->app.reset();
    redibujar();
    ventana->app = std::make_unique<TarveloApp>();
    TarveloApp& app = *ventana->app;
    app.reloj = [] { return momento_fijo; };
    app.resize(920, 680);
    app.show();
    redibujar();
    QElapsedTimer reposo;
    reposo.start();
    while (reposo.elapsed() < reposo_ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    const auto inicio = std::chrono::steady_clock::now();
    app.ir_a_pantalla(pantalla);
    redibujar();
    estado.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
}

void una_por_repeticion(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Iterations(1)->Repetitions(15);
  con_extremos(b);
}

BENCHMARK_CAPTURE(primera_visita, plata_con_reposo, Pantalla::Plata, 1000)->Apply(una_por_repeticion);
BENCHMARK_CAPTURE(primera_visita, deudas_con_reposo, Pantalla::Deudas, 1000)->Apply(una_por_repeticion);
BENCHMARK_CAPTURE(primera_visita, resumen_con_reposo, Pantalla::Resumen, 1000)->Apply(una_por_repeticion);
BENCHMARK_CAPTURE(primera_visita, plata_al_instante, Pantalla::Plata, 0)->Apply(una_por_repeticion);
BENCHMARK_CAPTURE(primera_visita, deudas_al_instante, Pantalla::Deudas, 0)->Apply(una_por_repeticion);
BENCHMARK_CAPTURE(primera_visita, resumen_al_instante, Pantalla::Resumen, 0)->Apply(una_por_repeticion);

}  // namespace
}  // namespace tarvelo

int main(int argc, char** argv) { return tarvelo::correr_con_ventana(argc, argv, tarvelo::ventana); }
