// The first visit of "Plata", "Deudas" and "Resumen" after the program starts, on the
// ten-year book, as a click on the sidebar gives it, until the window has been redrawn:
// each repetition starts a new window on the book (untimed), shows it, and times the switch.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <QApplication>

#include "ventana_bench.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {
namespace {

VentanaDelLibro* ventana = nullptr;

void primera_visita(benchmark::State& estado, Pantalla pantalla) {
  for (auto _ : estado) {
    ventana->app.reset();
    redibujar();
    ventana->app = std::make_unique<TarveloApp>();
    TarveloApp& app = *ventana->app;
    app.reloj = [] { return momento_fijo; };
    app.resize(920, 680);
    app.show();
    redibujar();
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

BENCHMARK_CAPTURE(primera_visita, plata, Pantalla::Plata)->Apply(una_por_repeticion);
BENCHMARK_CAPTURE(primera_visita, deudas, Pantalla::Deudas)->Apply(una_por_repeticion);
BENCHMARK_CAPTURE(primera_visita, resumen, Pantalla::Resumen)->Apply(una_por_repeticion);

}  // namespace
}  // namespace tarvelo

int main(int argc, char** argv) { return tarvelo::correr_con_ventana(argc, argv, tarvelo::ventana); }
