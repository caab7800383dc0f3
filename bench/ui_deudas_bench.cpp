// "Deudas" driven through its real widgets, off screen, on the ten-year book (2,000 debts,
// 15,000 payments): switching to the page, "Pagar", "Cancelar", one keystroke in the
// installments inputs, scrolling one screen down the cards and "Confirmar pago", each until
// the window has been redrawn. Every repetition is one operation, so the median, minimum
// and maximum are those of single operations.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "ventana_bench.hpp"
#include "ui/deudas/deudas_acciones.hpp"
#include "ui/deudas/deudas_logica.hpp"
#include "ui/piezas/lista.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {
namespace {

VentanaDelLibro* ventana = nullptr;


// The pending debt listed first, whose card is on screen when the page opens.
Id primera_pendiente(const Libro& libro) {
  std::vector<const Deuda*> p = deudas_pendientes(libro.deudas);
  ordenar_pendientes(p);
  return p.front()->id;
}

template <class F>
void medir(benchmark::State& estado, F&& una_vez) {
  for (auto _ : estado) {
    const auto inicio = std::chrono::steady_clock::now();
    una_vez();
    redibujar();
    estado.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
}

void mostrar_en_deudas(TarveloApp& app) {
  if (app.pantalla != Pantalla::Deudas) app.ir_a_pantalla(Pantalla::Deudas);
  app.form_deuda.pagando.reset();
  app.refrescar();
  redibujar();
  if (auto* area = app.findChild<QScrollArea*>(QStringLiteral("deudas-scroll"))) area->verticalScrollBar()->setValue(0);
  redibujar();
}

void cambiar_a_deudas(benchmark::State& estado) {
  TarveloApp& app = *ventana->app;
  for (auto _ : estado) {
    app.ir_a_pantalla(Pantalla::Anotar);
    redibujar();
    const auto inicio = std::chrono::steady_clock::now();
    app.ir_a_pantalla(Pantalla::Deudas);
    redibujar();
    estado.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  estado.counters["tarjetas"] = static_cast<double>(app.findChild<ListaDeFilas*>(QStringLiteral("deudas-pendientes"))->construidas());
}

void pagar(benchmark::State& estado) {
  TarveloApp& app = *ventana->app;
  mostrar_en_deudas(app);
  const Id id = primera_pendiente(app.libro);
  for (auto _ : estado) {
    cancelar_pago(app);
    redibujar();
    const auto inicio = std::chrono::steady_clock::now();
    abrir_pago(app, id);
    redibujar();
    estado.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
}

void cancelar(benchmark::State& estado) {
  TarveloApp& app = *ventana->app;
  mostrar_en_deudas(app);
  const Id id = primera_pendiente(app.libro);
  for (auto _ : estado) {
    abrir_pago(app, id);
    redibujar();
    const auto inicio = std::chrono::steady_clock::now();
    cancelar_pago(app);
    redibujar();
    estado.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
}

// A digit, then its deletion, in turns, in "¿Cuántas cuotas?" with an amount typed.
void una_tecla_en_cuotas(benchmark::State& estado) {
  TarveloApp& app = *ventana->app;
  mostrar_en_deudas(app);
  elegir_modo_deuda(app, true);
  app.form_deuda.campo_monto->setText(QStringLiteral("1.000"));
  app.refrescar();
  redibujar();
  QLineEdit* cuotas = app.form_deuda.campo_cuotas;
  cuotas->setFocus();
  bool escrito = false;
  medir(estado, [&] {
    if (escrito) {
      teclear(cuotas, Qt::Key_Backspace, QString());
    } else {
      teclear(cuotas, Qt::Key_5, QStringLiteral("5"));
    }
    escrito = !escrito;
  });
  elegir_modo_deuda(app, false);
}

// One screen down the pending cards and, the next time, back up.
void desplazar_una_pantalla(benchmark::State& estado) {
  TarveloApp& app = *ventana->app;
  mostrar_en_deudas(app);
  QScrollBar* barra = app.findChild<QScrollArea*>(QStringLiteral("deudas-scroll"))->verticalScrollBar();
  int paso = 0;
  medir(estado, [&] {
    paso = (paso + 1) % 40;
    barra->setValue(paso * barra->pageStep());
  });
}

// A payment of $1 on the first card: the rule, the save of the whole book, the refresh.
void confirmar_un_pago(benchmark::State& estado) {
  TarveloApp& app = *ventana->app;
  mostrar_en_deudas(app);
  const Id id = primera_pendiente(app.libro);
  for (auto _ : estado) {
    abrir_pago(app, id);
    app.form_deuda.campo_pago->setText(QStringLiteral("1"));
    redibujar();
    const auto inicio = std::chrono::steady_clock::now();
    confirmar_pago(app);
    redibujar();
    estado.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  if (!app.aviso || app.aviso->tipo != Aviso::Tipo::Info) estado.SkipWithError("the payment was not saved");
}

// Saving adds payments to the first card, so it runs last.
BENCHMARK(cambiar_a_deudas)->Apply([](auto* b) { una_por_repeticion(b, 30); });
BENCHMARK(pagar)->Apply([](auto* b) { una_por_repeticion(b, 30); });
BENCHMARK(cancelar)->Apply([](auto* b) { una_por_repeticion(b, 30); });
BENCHMARK(una_tecla_en_cuotas)->Apply([](auto* b) { una_por_repeticion(b, 60); });
BENCHMARK(desplazar_una_pantalla)->Apply([](auto* b) { una_por_repeticion(b, 60); });
BENCHMARK(confirmar_un_pago)->Apply([](auto* b) { una_por_repeticion(b, 20); });

}  // namespace
}  // namespace tarvelo

// The window idles half a second first, as a person meets it before the first click.
int main(int argc, char** argv) { return tarvelo::correr_con_ventana(argc, argv, tarvelo::ventana, 500); }
