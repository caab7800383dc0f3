// "Anotar" driven through its real widgets, off screen, on the ten-year book, with 12, 100,
// 400 or 800 purchases in today's list (the argument): one keystroke, one click, one saved
// purchase and one switch to the page, each until the window has been redrawn. The cost
// of each should not depend on the argument.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <memory>

#include <QApplication>
#include <QLineEdit>

#include "ventana_bench.hpp"
#include "ui/anotar/anotar_acciones.hpp"
#include "ui/anotar/anotar_logica.hpp"
#include "ui/anotar/form_gasto_renglones.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {
namespace {

VentanaDelLibro* la_ventana = nullptr;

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
  redibujar();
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
    redibujar();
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
    redibujar();
  }
  poner_de_donde(app, 0, a);
  redibujar();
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
    redibujar();
    const Id nuevo = app.libro.ultimo_id + 1;
    estado.ResumeTiming();
    anotar_gasto(app);
    redibujar();
    estado.PauseTiming();
    guardado = guardado && app.aviso && app.aviso->tipo == Aviso::Tipo::Info;
    std::erase_if(app.libro.gastos, [nuevo](const Gasto& g) { return g.id == nuevo; });
    app.refrescar();
    redibujar();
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
    redibujar();
    estado.ResumeTiming();
    app.ir_a_pantalla(Pantalla::Anotar);
    redibujar();
  }
  filas_listadas(estado);
}

// Each with 12, 100, 400 and 800 purchases listed.
void filas(benchmark::internal::Benchmark* b) {
  b->Arg(12)->Arg(100)->Arg(400)->Arg(800);
  con_extremos(b);
}

BENCHMARK(una_tecla)->Apply(filas);
BENCHMARK(un_clic)->Apply(filas);
BENCHMARK(volver_a_anotar)->Apply(filas);
BENCHMARK(anotar_un_gasto)->Apply(filas)->Iterations(30);

}  // namespace
}  // namespace tarvelo

int main(int argc, char** argv) { return tarvelo::correr_con_ventana(argc, argv, tarvelo::la_ventana); }
