// "Plata" driven through its real widgets, off screen, on the ten-year book: switching to
// the page, a click on a chooser, one keystroke in the count input and one saved income,
// each until the window has been redrawn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "ventana_bench.hpp"
#include "ui/piezas/pulsable.hpp"
#include "ui/plata/plata_acciones.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {
namespace {

VentanaDelLibro* ventana = nullptr;


Pulsable* hallar(const char* id) {
  for (Pulsable* p : ventana->app->findChildren<Pulsable*>(QString::fromLatin1(id))) {
    if (p->isVisibleTo(ventana->app.get())) return p;
  }
  std::abort();
}

// From "Anotar" to "Plata", as a click on the sidebar does it.
void ir_a_plata(benchmark::State& estado) {
  for (auto _ : estado) {
    estado.PauseTiming();
    ventana->app->ir_a_pantalla(Pantalla::Anotar);
    redibujar();
    estado.ResumeTiming();
    ventana->app->ir_a_pantalla(Pantalla::Plata);
    redibujar();
  }
}

// The cash count's chooser, on one account and then another.
void clic_en_elegir(benchmark::State& estado) {
  ventana->app->ir_a_pantalla(Pantalla::Plata);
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
  ventana->app->ir_a_pantalla(Pantalla::Plata);
  redibujar();
  QLineEdit* campo = ventana->app->form_plata.campo_contado;
  auto* linea = ventana->app->findChild<QLabel*>(QStringLiteral("linea-conteo"));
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
  ventana->app->ir_a_pantalla(Pantalla::Plata);
  redibujar();
  QLineEdit* monto = ventana->app->form_plata.campo_monto_ingreso;
  for (auto _ : estado) {
    estado.PauseTiming();
    monto->setText(QStringLiteral("1.500"));
    redibujar();
    estado.ResumeTiming();
    clic(hallar("anotar-ingreso"));
    redibujar();
  }
  if (!ventana->app->aviso || ventana->app->aviso->tipo != Aviso::Tipo::Info) estado.SkipWithError("the income was not saved");
}

BENCHMARK(ir_a_plata)->Apply(con_extremos);
BENCHMARK(clic_en_elegir)->Apply(con_extremos);
BENCHMARK(tecla_en_conteo)->Apply(con_extremos);
BENCHMARK(anotar_un_ingreso)->Apply(con_extremos)->Iterations(30);

}  // namespace
}  // namespace tarvelo

int main(int argc, char** argv) { return tarvelo::correr_con_ventana(argc, argv, tarvelo::ventana); }
