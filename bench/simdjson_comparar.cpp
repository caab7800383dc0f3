// Our reader against simdjson on the same generated documents: the tree alone, the tree and
// the book, simdjson's own tree (DOM), and simdjson's on-demand walk summing every account's
// balance, the least any reader can do. Built only where libsimdjson-dev is installed.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <string>
#include <unordered_map>

#include "almacen/arbol_json.hpp"
#include "almacen/documento.hpp"
#include "generar_libro.hpp"
#include "memoria_retenida.hpp"
#include "modelo/cuentas.hpp"

namespace tarvelo {
namespace {

// Each text is generated and written on first use, then kept for the rest of the process. Any
// scale other than 1 gets the five-times book.
const std::string& documento(std::int64_t escala) {
  auto escrito = [](unsigned n) {
    std::string s;
    escribir_libro(generar_libro(n), s);
    return s;
  };
  if (escala == 1) {
    static const std::string uno = escrito(1);
    return uno;
  }
  static const std::string cinco = escrito(5);
  return cinco;
}

// simdjson reads from a padded buffer; it is built once here so that no benchmark times the copy.
const simdjson::padded_string& relleno(std::int64_t escala) {
  if (escala == 1) {
    static const simdjson::padded_string uno(documento(1));
    return uno;
  }
  static const simdjson::padded_string cinco(documento(5));
  return cinco;
}

// Bytes are counted as the text's length once per iteration, the same for every reader.
void tamano(benchmark::State& estado) {
  const std::size_t bytes = documento(estado.range(0)).size();
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes));
}

// Our tree of a copy of the text, made untimed, as the opening hands over the bytes it read.
ResultadoDatos<ArbolJson> nuestro_arbol_de(benchmark::State& estado, const std::string& texto) {
  estado.PauseTiming();
  TextoGrande copia(texto);
  estado.ResumeTiming();
  // The copy is moved in, so the tree owns the bytes without another copy.
  auto arbol = ArbolJson::analizar(std::move(copia));
  // A failure is reported to the benchmark, and the failed result is still returned.
  if (!arbol) estado.SkipWithError(arbol.error().texto().c_str());
  return arbol;
}

void nuestro_arbol(benchmark::State& estado) {
  const std::string& texto = documento(estado.range(0));
  for (auto _ : estado) benchmark::DoNotOptimize(nuestro_arbol_de(estado, texto));
  tamano(estado);
}

void nuestro_libro_y_saldos(benchmark::State& estado) {
  const std::string& texto = documento(estado.range(0));
  for (auto _ : estado) {
    auto arbol = nuestro_arbol_de(estado, texto);
    auto libro = leer_libro(arbol.valor().raiz());
    if (!libro) estado.SkipWithError(libro.error().texto().c_str());
    // Balances are summed as well, so the time compares with `simdjson_saldos`.
    benchmark::DoNotOptimize(saldos_de_cuentas(libro.valor()));
  }
  tamano(estado);
}

void simdjson_dom(benchmark::State& estado) {
  const simdjson::padded_string& texto = relleno(estado.range(0));
  // One parser serves every iteration, so its buffers are set up only once.
  simdjson::dom::parser parser;
  for (auto _ : estado) {
    simdjson::dom::element raiz;
    // `get` returns a nonzero error code when parsing fails.
    if (parser.parse(texto).get(raiz)) estado.SkipWithError("simdjson");
    benchmark::DoNotOptimize(raiz);
  }
  tamano(estado);
}

// Every movement's account and amount, as `saldos_de_cuentas` sums them.
void simdjson_saldos(benchmark::State& estado) {
  const simdjson::padded_string& texto = relleno(estado.range(0));
  simdjson::ondemand::parser parser;
  for (auto _ : estado) {
    // A fresh map each iteration, so its allocations are timed as our reader's are.
    std::unordered_map<std::uint64_t, std::int64_t> saldos;
    auto sumar_a = [&](std::uint64_t cuenta, std::int64_t monto) {
      auto& s = saldos[cuenta];
      // The sum is done in unsigned arithmetic, where overflow wraps instead of being undefined: s
      // = 5 plus −3 becomes 5 + (2^64 − 3), which wraps to 2.
      s = static_cast<std::int64_t>(static_cast<std::uint64_t>(s) + static_cast<std::uint64_t>(monto));
    };
    simdjson::ondemand::document doc = parser.iterate(texto);
    // Top-level keys other than the five handled below are passed over unread.
    for (auto campo : doc.get_object()) {
      const std::string_view clave = campo.unescaped_key();
      auto lista = campo.value();
      if (clave == "gastos") {
        for (auto g : lista.get_array())
          for (auto p : g["salio"].get_array()) {
            const std::uint64_t c = p["cuenta"].get_uint64();
            // Each part of a purchase leaves its account.
            sumar_a(c, -p["monto"].get_int64().value());
          }
      } else if (clave == "ingresos" || clave == "ajustes") {
        for (auto i : lista.get_array()) {
          const std::uint64_t c = i["cuenta"].get_uint64();
          // Incomes and cash counts add their signed amount to their account.
          sumar_a(c, i["monto"].get_int64());
        }
      } else if (clave == "deudas") {
        for (auto d : lista.get_array()) {
          const std::int64_t monto = d["monto"].get_int64();
          auto entro = d["entro_a"];
          // A debt's amount enters `entro_a` only when it is not null; each of its payments leaves
          // `de`.
          if (!entro.is_null()) sumar_a(entro.get_uint64(), monto);
          for (auto p : d["pagos"].get_array()) {
            const std::int64_t m = p["monto"].get_int64();
            sumar_a(p["de"].get_uint64(), -m);
          }
        }
      } else if (clave == "pases") {
        for (auto p : lista.get_array()) {
          const std::uint64_t de = p["de"].get_uint64();
          const std::uint64_t a = p["a"].get_uint64();
          const std::int64_t m = p["monto"].get_int64();
          // A transfer adds to `a` and takes the same amount from `de`.
          sumar_a(a, m);
          sumar_a(de, -m);
        }
      }
    }
    benchmark::DoNotOptimize(saldos);
  }
  tamano(estado);
}

// Both scales, in milliseconds of wall-clock time.
#define COMPARAR(b) b->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()
COMPARAR(BENCHMARK(nuestro_arbol));
COMPARAR(BENCHMARK(nuestro_libro_y_saldos));
COMPARAR(BENCHMARK(simdjson_dom));
COMPARAR(BENCHMARK(simdjson_saldos));

}  // namespace
}  // namespace tarvelo

TARVELO_BENCHMARK_MAIN()
