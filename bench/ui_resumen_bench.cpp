// "Resumen" driven through its real widgets, off screen, on the ten-year book: switching to
// the page from "Anotar", and one press of "periodo-anterior", in week and in month view,
// each until the window has been redrawn. Besides the benchmark's own figures, each case
// reports the median, the fastest and the slowest single switch or press (ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <QApplication>

#include "ventana_bench.hpp"
#include "ui/piezas/lista.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {
namespace {

VentanaDelLibro* ventana = nullptr;


// A left click in the middle of the visible widget with that id, as the mouse gives it.
void pulsar(const char* id) {
  QWidget* w = nullptr;
  for (QWidget* c : ventana->app->findChildren<QWidget*>(QString::fromUtf8(id))) {
    if (c->isVisible()) w = c;
  }
  if (w == nullptr) std::abort();
  clic(w);
}

// The single runs' median and extremes, in milliseconds, and how many purchase rows the
// page held after each, on average.
class Tiempos {
 public:
  void medir_desde(std::chrono::steady_clock::time_point inicio) {
    ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
    for (ListaDeFilas* l : ventana->app->findChildren<ListaDeFilas*>()) {
      if (l->isVisible()) filas_ += static_cast<double>(l->construidas());
    }
  }
  void informar(benchmark::State& estado) {
    if (ms_.empty()) return;
    estado.counters["filas"] = filas_ / static_cast<double>(ms_.size());
    std::sort(ms_.begin(), ms_.end());
    estado.counters["mediana_ms"] = ms_[ms_.size() / 2];
    estado.counters["min_ms"] = ms_.front();
    estado.counters["max_ms"] = ms_.back();
  }

 private:
  std::vector<double> ms_;
  double filas_ = 0;
};

const char* opcion_de(Periodo p) { return p == Periodo::Semana ? "Semana" : "Mes"; }

// "Resumen" on the current week or month.
void mostrar_resumen(Periodo periodo) {
  pulsar("Resumen");
  redibujar();
  pulsar(opcion_de(periodo));
  redibujar();
}

// From "Anotar" to "Resumen", as a click on the sidebar does it, on the current period.
void cambiar_a_resumen(benchmark::State& estado, Periodo periodo) {
  mostrar_resumen(periodo);
  Tiempos tiempos;
  for (auto _ : estado) {
    estado.PauseTiming();
    pulsar("Anotar");
    redibujar();
    estado.ResumeTiming();
    const auto inicio = std::chrono::steady_clock::now();
    pulsar("Resumen");
    redibujar();
    tiempos.medir_desde(inicio);
  }
  tiempos.informar(estado);
}

// One press back, each to a period not shown before; past the book's first years the
// option brings the page back to the current period, untimed.
void periodo_anterior(benchmark::State& estado, Periodo periodo) {
  const std::uint32_t hasta = periodo == Periodo::Semana ? 500 : 115;
  mostrar_resumen(periodo);
  Tiempos tiempos;
  for (auto _ : estado) {
    if (ventana->app->periodo_atras >= hasta) {
      estado.PauseTiming();
      pulsar(opcion_de(periodo));
      redibujar();
      estado.ResumeTiming();
    }
    const auto inicio = std::chrono::steady_clock::now();
    pulsar("periodo-anterior");
    redibujar();
    tiempos.medir_desde(inicio);
  }
  tiempos.informar(estado);
}

BENCHMARK_CAPTURE(cambiar_a_resumen, semana, Periodo::Semana)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(periodo_anterior, semana, Periodo::Semana)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(cambiar_a_resumen, mes, Periodo::Mes)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(periodo_anterior, mes, Periodo::Mes)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace tarvelo

int main(int argc, char** argv) { return tarvelo::correr_con_ventana(argc, argv, tarvelo::ventana); }
