// The data layer on the generated books: ten years of a busy household (argument 1) and
// the same five times larger (argument 5).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "almacen/almacen.hpp"
#include "almacen/arbol_json.hpp"
#include "almacen/csv.hpp"
#include "almacen/documento.hpp"
#include "almacen/guardar.hpp"
#include "fechas/fechas.hpp"
#include "generar_libro.hpp"
#include "memoria_retenida.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/resumen.hpp"

namespace tarvelo {
namespace {

const Libro& libro(std::int64_t escala) {
  if (escala == 1) {
    static const Libro uno = generar_libro(1);
    return uno;
  }
  static const Libro cinco = generar_libro(5);
  return cinco;
}

const std::string& documento(std::int64_t escala) {
  auto escrito = [](const Libro& l) {
    std::string s;
    escribir_libro(l, s);
    return s;
  };
  if (escala == 1) {
    static const std::string uno = escrito(libro(1));
    return uno;
  }
  static const std::string cinco = escrito(libro(5));
  return cinco;
}

void tamano(benchmark::State& estado, std::size_t bytes) {
  estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes));
}

void escribir(benchmark::State& estado) {
  const Libro& l = libro(estado.range(0));
  for (auto _ : estado) {
    std::string salida;
    escribir_libro(l, salida);
    benchmark::DoNotOptimize(salida.data());
  }
  tamano(estado, documento(estado.range(0)).size());
}

// Evicts the book from the processor's caches, untimed: a screen is drawn after other work,
// not a thousand times in a row, and the larger book never fits in the cache anyway.
void enfriar(benchmark::State& estado, bool frio) {
  if (!frio) return;
  estado.PauseTiming();
  static std::vector<char> relleno(128 << 20);  // its first touch is not timed either
  for (std::size_t i = 0; i < relleno.size(); i += 64) ++relleno[i];
  benchmark::ClobberMemory();
  estado.ResumeTiming();
}

void leer(benchmark::State& estado) {
  const std::string& texto = documento(estado.range(0));
  for (auto _ : estado) {
    estado.PauseTiming();
    TextoGrande copia(texto);  // the opening reads the file into a buffer it hands over
    estado.ResumeTiming();
    enfriar(estado, true);  // the ten-year text would stay in the cache, the larger one never
    auto arbol = ArbolJson::analizar(std::move(copia));
    if (!arbol) estado.SkipWithError(arbol.error().texto().c_str());
    auto leido = leer_libro(arbol.valor().raiz());
    if (!leido) estado.SkipWithError(leido.error().texto().c_str());
    benchmark::DoNotOptimize(leido);
  }
  tamano(estado, texto.size());
}

// A fresh data folder under the system's temporary folder ($TMPDIR picks the disk).
class Carpeta {
 public:
  Carpeta() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "tarvelo-bench-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) std::abort();
    ruta_ = plantilla;
  }
  ~Carpeta() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  const std::filesystem::path& ruta() const { return ruta_; }

 private:
  std::filesystem::path ruta_;
};

void abrir(benchmark::State& estado) {
  const std::string& texto = documento(estado.range(0));
  Carpeta carpeta;
  std::ofstream(ruta_de_datos(carpeta.ruta()), std::ios::binary) << texto;
  for (auto _ : estado) {
    auto abierto = abrir_libro(carpeta.ruta());
    if (!abierto) estado.SkipWithError(abierto.error().texto().c_str());
    benchmark::DoNotOptimize(abierto);
  }  // the store is released, and the lock given up, at the end of each iteration
  tamano(estado, texto.size());
}

// A save on a day whose copy already exists, as every save after the first of the day.
void guardar(benchmark::State& estado) {
  const Libro& l = libro(estado.range(0));
  const Fecha hoy{std::chrono::year{2025}, std::chrono::December, std::chrono::day{16}};
  Carpeta carpeta;
  if (!guardar_libro(carpeta.ruta(), l, hoy) || !guardar_libro(carpeta.ruta(), l, hoy)) {
    estado.SkipWithError("the first saves failed");  // and the folder still goes away
    return;
  }
  for (auto _ : estado) {
    auto guardado = guardar_libro(carpeta.ruta(), l, hoy);
    if (!guardado) estado.SkipWithError(guardado.error().texto().c_str());
  }
  tamano(estado, documento(estado.range(0)).size());
}

void csv(benchmark::State& estado) {
  const Libro& l = libro(estado.range(0));
  std::size_t bytes = 0;
  for (auto _ : estado) {
    std::string texto = armar_csv(l);
    bytes = texto.size();
    benchmark::DoNotOptimize(texto.data());
  }
  tamano(estado, bytes);
}

void saldos(benchmark::State& estado, bool frio) {
  const Libro& l = libro(estado.range(0));
  for (auto _ : estado) {
    enfriar(estado, frio);
    for (const Cuenta& c : l.cuentas) benchmark::DoNotOptimize(saldo_cuenta(l, c.id));
  }
}

void saldos_una_pasada(benchmark::State& estado, bool frio) {
  const Libro& l = libro(estado.range(0));
  for (auto _ : estado) {
    enfriar(estado, frio);
    benchmark::DoNotOptimize(saldos_de_cuentas(l));
  }
}

void resumen_mes(benchmark::State& estado, bool frio) {
  const Libro& l = libro(estado.range(0));
  const Rango mes = rango_del_mes(Fecha{std::chrono::year{2021}, std::chrono::June, std::chrono::day{15}});
  for (auto _ : estado) {
    enfriar(estado, frio);
    benchmark::DoNotOptimize(resumen_del_periodo(l, mes.desde, mes.hasta));
  }
}

// Wall-clock time: the save waits for the disk, and that wait is part of what the user feels.
#define TARVELO_BENCH(b) b->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()
TARVELO_BENCH(BENCHMARK(escribir));
TARVELO_BENCH(BENCHMARK(leer));
TARVELO_BENCH(BENCHMARK(abrir));
TARVELO_BENCH(BENCHMARK(guardar));
TARVELO_BENCH(BENCHMARK(csv));
TARVELO_BENCH(BENCHMARK_CAPTURE(saldos, caliente, false));
TARVELO_BENCH(BENCHMARK_CAPTURE(saldos, frio, true));
TARVELO_BENCH(BENCHMARK_CAPTURE(saldos_una_pasada, caliente, false));
TARVELO_BENCH(BENCHMARK_CAPTURE(saldos_una_pasada, frio, true));
TARVELO_BENCH(BENCHMARK_CAPTURE(resumen_mes, caliente, false));
TARVELO_BENCH(BENCHMARK_CAPTURE(resumen_mes, frio, true));

}  // namespace
}  // namespace tarvelo

TARVELO_BENCHMARK_MAIN()
