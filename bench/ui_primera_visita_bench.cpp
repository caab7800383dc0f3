// The first visit of "Plata", "Deudas" and "Resumen" after the program starts, on the
// ten-year book, as a click on the sidebar gives it, until the window has been redrawn:
// each repetition starts a new window on the book (untimed), shows it, and times the switch.
// `con_reposo` clicks after the window has idled a second, as a person reaches for the
// sidebar: by then the window has built the page while it waited. `al_instante` clicks as soon
// as the window is drawn, before that: the page is built on the click. `tras_150` to `tras_250`
// click that long after the window is drawn, while it builds pages ahead: timed from the
// moment of the click, so that the building the click meets counts; `espera_ms` is the part
// of it spent before the click was handled.

#include <benchmark/benchmark.h>

#include <chrono>

#include <QApplication>

#include "ventana_bench.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {
namespace {

VentanaDelLibro* ventana = nullptr;

void primera_visita(benchmark::State& estado, Pantalla pantalla, int reposo_ms) {
  for (auto _ : estado) {
    ventana->abrir();
    reposar(reposo_ms);
    const auto inicio = std::chrono::steady_clock::now();
    ventana->app->ir_a_pantalla(pantalla);
    redibujar();
    estado.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
}

void clic_al_arrancar(benchmark::State& estado, Pantalla pantalla, int tras_ms) {
  for (auto _ : estado) {
    ventana->abrir();
    const auto clic = std::chrono::steady_clock::now() + std::chrono::milliseconds(tras_ms);
    // The window goes on with what it does meanwhile; a click that comes in the middle of a
    // step waits for its end.
    while (std::chrono::steady_clock::now() < clic) QApplication::processEvents(QEventLoop::AllEvents, 1);
    const auto atendido = std::chrono::steady_clock::now();
    ventana->app->ir_a_pantalla(pantalla);
    redibujar();
    const auto fin = std::chrono::steady_clock::now();
    estado.SetIterationTime(std::chrono::duration<double>(fin - clic).count());
    estado.counters["espera_ms"] = std::chrono::duration<double, std::milli>(atendido - clic).count();
  }
}

void quince_veces(benchmark::internal::Benchmark* b) { una_por_repeticion(b, 15); }

BENCHMARK_CAPTURE(primera_visita, plata_con_reposo, Pantalla::Plata, 1000)->Apply(quince_veces);
BENCHMARK_CAPTURE(primera_visita, deudas_con_reposo, Pantalla::Deudas, 1000)->Apply(quince_veces);
BENCHMARK_CAPTURE(primera_visita, resumen_con_reposo, Pantalla::Resumen, 1000)->Apply(quince_veces);
BENCHMARK_CAPTURE(primera_visita, plata_al_instante, Pantalla::Plata, 0)->Apply(quince_veces);
BENCHMARK_CAPTURE(primera_visita, deudas_al_instante, Pantalla::Deudas, 0)->Apply(quince_veces);
BENCHMARK_CAPTURE(primera_visita, resumen_al_instante, Pantalla::Resumen, 0)->Apply(quince_veces);
BENCHMARK_CAPTURE(clic_al_arrancar, plata_tras_150, Pantalla::Plata, 150)->Apply(quince_veces);
BENCHMARK_CAPTURE(clic_al_arrancar, plata_tras_200, Pantalla::Plata, 200)->Apply(quince_veces);
BENCHMARK_CAPTURE(clic_al_arrancar, plata_tras_250, Pantalla::Plata, 250)->Apply(quince_veces);
BENCHMARK_CAPTURE(clic_al_arrancar, deudas_tras_150, Pantalla::Deudas, 150)->Apply(quince_veces);
BENCHMARK_CAPTURE(clic_al_arrancar, deudas_tras_200, Pantalla::Deudas, 200)->Apply(quince_veces);
BENCHMARK_CAPTURE(clic_al_arrancar, deudas_tras_250, Pantalla::Deudas, 250)->Apply(quince_veces);
BENCHMARK_CAPTURE(clic_al_arrancar, resumen_tras_150, Pantalla::Resumen, 150)->Apply(quince_veces);
BENCHMARK_CAPTURE(clic_al_arrancar, resumen_tras_200, Pantalla::Resumen, 200)->Apply(quince_veces);
BENCHMARK_CAPTURE(clic_al_arrancar, resumen_tras_250, Pantalla::Resumen, 250)->Apply(quince_veces);

}  // namespace
}  // namespace tarvelo

int main(int argc, char** argv) { return tarvelo::correr_con_ventana(argc, argv, tarvelo::ventana); }
