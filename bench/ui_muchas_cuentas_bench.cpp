// Opening the data and building the window on a book of many accounts (10,000 and
// 100,000): every chooser, part row and purchase row names accounts, and the time must
// grow in step with their number, not with its square.
//
//   build/release/bench/tarvelo_bench_cuentas --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cstdint>
#include <memory>

#include <QApplication>
#include <QTemporaryDir>

#include "almacen/guardar.hpp"
#include "modelo/libro.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/revelar.hpp"

namespace tarvelo {
namespace {

const Fecha hoy{std::chrono::year{2025}, std::chrono::month{12}, std::chrono::day{16}};

// `cuantas` accounts, every name held twice (once by each partner, so each is shown with
// its owner's name), one in ten a card; and today's purchases, one per hundred accounts,
// on accounts spread over the whole list.
Libro libro_de_cuentas(std::size_t cuantas) {
  Libro l = libro_nuevo();
  l.cuentas.reserve(cuantas + 2);
  for (std::size_t i = 0; i < cuantas; ++i) {
    const TipoCuenta tipo = i % 10 == 9 ? TipoCuenta::Tarjeta : TipoCuenta::Banco;
    const Persona dueno = i % 2 == 0 ? Persona::Ella : Persona::Yo;
    l.cuentas.push_back(Cuenta{nuevo_id(l), fmt::format("Cuenta {}", i / 2), tipo, dueno});
  }
  for (std::size_t i = 0; i < cuantas / 100; ++i) {
    const Id cuenta = l.cuentas[(i * 97) % l.cuentas.size()].id;
    const FechaHora cuando{hoy, static_cast<std::uint32_t>(8 * 3600 + i), 0};
    l.ingresos.push_back(Ingreso{nuevo_id(l), cuando, cuenta, TipoIngreso::Sueldo, 100000, ""});
    l.gastos.push_back(Gasto{nuevo_id(l), cuando, "Compra", "", {Parte{cuenta, 1500}}, 0});
  }
  return l;
}

void abrir_y_armar_la_ventana(benchmark::State& estado) {
  const auto cuantas = static_cast<std::size_t>(estado.range(0));
  QTemporaryDir carpeta;
  qputenv("TARVELO_DATOS", QFile::encodeName(carpeta.path()));
  if (!guardar_libro(a_ruta(carpeta.path()), libro_de_cuentas(cuantas), hoy)) {
    estado.SkipWithError("the book was not written");
    return;
  }
  for (auto _ : estado) {
    auto app = std::make_unique<TarveloApp>();
    if (!app->almacen) {
      estado.SkipWithError("the book was not opened");
      return;
    }
    app->resize(920, 680);
    app->show();
    QApplication::processEvents();
    QApplication::processEvents();
    estado.PauseTiming();
    app.reset();
    QApplication::processEvents();
    estado.ResumeTiming();
  }
  estado.counters["cuentas"] = static_cast<double>(cuantas);
  estado.SetComplexityN(static_cast<std::int64_t>(cuantas));
}

BENCHMARK(abrir_y_armar_la_ventana)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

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
