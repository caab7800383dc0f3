// "Resumen": a week's or month's spending with the comparison, the figures of each person,
// the daily chart, incomes and losses, the status banner and the period's purchases.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QBoxLayout>
#include <QLabel>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "modelo/resumen.hpp"
#include "ui/anotar/anotar_logica.hpp"
#include "ui/anotar/fila_gasto.hpp"
#include "ui/piezas/accesible.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/resumen/cifra_del_periodo.hpp"
#include "ui/resumen/grafico.hpp"
#include "ui/resumen/resumen_acciones.hpp"
#include "ui/resumen/resumen_logica.hpp"
#include "ui/shell/aviso.hpp"
#include "ui/shell/paginas.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"

namespace tarvelo {

using estilo::rem;

namespace {

QLabel* con_id(QLabel* l, const char* id) {
  l->setObjectName(QString::fromLatin1(id));
  return l;
}

class PaginaResumen : public Pagina {
 public:
  PaginaResumen(TarveloApp& app, QWidget* contenido) : app_(app) {
    auto* l = static_cast<QVBoxLayout*>(contenido->layout());
    armar_periodo(l);
    armar_cifras(l);
    armar_ingresos(l);
    vista_aviso(app, l);
    armar_lista(l);
  }

 private:
  // "Semana" / "Mes" and the arrows around the period's label.
  void armar_periodo(QVBoxLayout* l) {
    TarveloApp& app = app_;
    GrupoDeOpciones* opciones = recuadro(QStringLiteral("Período"));
    semana_ = opcion_con_accion(Periodo::Semana, QStringLiteral("Semana"), app.periodo, app.al_elegir(elegir_semana_o_mes));
    mes_ = opcion_con_accion(Periodo::Mes, QStringLiteral("Mes"), app.periodo, app.al_elegir(elegir_semana_o_mes));
    opciones->agregar(semana_);
    opciones->agregar(mes_);
    l->addWidget(opciones, 0, Qt::AlignHCenter);

    auto* navegar = new QWidget;
    auto* ln = fila(navegar, rem(0.5));
    Pulsable* anterior = boton_icono(QStringLiteral("periodo-anterior"), iconos::izquierda);
    QObject::connect(anterior, &Pulsable::pulsado, &app, [&app] { periodo_anterior(app); });
    Pulsable* siguiente = boton_icono(QStringLiteral("periodo-siguiente"), iconos::derecha);
    QObject::connect(siguiente, &Pulsable::pulsado, &app, [&app] { periodo_siguiente(app); });
    // Stepping quickly through periods is a run of clicks, not a double-click.
    anterior->poner_repetible(true);
    siguiente->poner_repetible(true);
    etiqueta_ = con_id(texto_plano(), "periodo");
    QFont letra = estilo::fuente_monto();
    letra.setPixelSize(12);
    etiqueta_->setFont(letra);
    etiqueta_->setProperty("clase", "periodo");
    // As wide as the longest label, so that the arrows stay put under the pointer.
    etiqueta_->setAlignment(Qt::AlignCenter);
    etiqueta_->setMinimumWidth(QFontMetrics(letra).horizontalAdvance(QStringLiteral("mié 00/00 – mié 00/00")) + 2);
    ln->addWidget(anterior);
    ln->addWidget(etiqueta_);
    ln->addWidget(siguiente);
    l->addWidget(navegar, 0, Qt::AlignHCenter);
  }

  // What was spent: the total, the comparison, each one's part and the chart.
  void armar_cifras(QVBoxLayout* l) {
    auto* total = new QWidget;
    auto* lt = columna(total, rem(0.25));
    lt->addWidget(leyenda(QStringLiteral("Gastaste")), 0, Qt::AlignHCenter);
    total_ = con_id(new CifraEntera, "total-periodo");
    total_->setProperty("clase", "total-grande");
    lt->addWidget(total_, 0, Qt::AlignHCenter);
    comparacion_ = con_id(leyenda(QString()), "comparacion");
    comparacion_->setAlignment(Qt::AlignHCenter);
    lt->addWidget(comparacion_);
    l->addWidget(total);

    auto* cifras = new QWidget;
    auto* lc = fila(cifras, rem(0.5));
    ella_ = new CifraDelPeriodo(color_de_persona(Persona::Ella), QString(), 0);
    yo_ = new CifraDelPeriodo(color_de_persona(Persona::Yo), QString(), 0);
    prestada_ = new CifraDelPeriodo(estilo::ambar, QStringLiteral("Prestada"), 0);
    con_id(ella_->monto, "gastado-ella");
    con_id(yo_->monto, "gastado-yo");
    con_id(prestada_->monto, "total-prestado");
    for (CifraDelPeriodo* f : {ella_, yo_, prestada_}) lc->addWidget(f, 1);
    l->addWidget(cifras);

    grafico_ = new GraficoDelPeriodo;
    l->addWidget(grafico_);
  }

  // What came in and what was lost in the period.
  void armar_ingresos(QVBoxLayout* l) {
    QFrame* ingresos = seccion();
    ingresos->layout()->setSpacing(rem(0.25));
    entro_ = con_id(leyenda(QString()), "entro");
    perdido_ = con_id(leyenda(QString()), "perdido");
    ingresos->layout()->addWidget(entro_);
    ingresos->layout()->addWidget(perdido_);
    l->addWidget(ingresos);
  }

  // The period's purchases, or the line that says there are none.
  void armar_lista(QVBoxLayout* l) {
    sin_compras_ = con_id(leyenda(QStringLiteral("No hay compras anotadas en este período.")), "sin-compras");
    l->addWidget(sin_compras_);
    lista_ = new ListaDeFilas(rem(0.75));
    filas_ = std::make_unique<FilasDeGastos>(app_, lista_);
    l->addWidget(lista_);
    l->addStretch(1);
  }

 public:
  void refrescar(Refresco que) override {
    if (que == Refresco::Texto) return;  // nothing here follows typed text
    const Periodo periodo = app_.periodo;
    semana_->poner_elegido(periodo == Periodo::Semana);
    mes_->poner_elegido(periodo == Periodo::Mes);

    const Fecha hoy = app_.hoy();
    const Rango rango = rango_del_periodo(periodo, app_.periodo_atras, hoy).value_or(Rango{hoy, hoy});
    const ResumenPeriodo r = resumen_del_periodo(app_.libro, rango.desde, rango.hasta);
    Monto antes = 0;
    if (const auto anterior = rango_del_periodo(periodo, app_.periodo_atras + 1, hoy)) {
      antes = resumen_del_periodo(app_.libro, anterior->desde, anterior->hasta).total_gastado;
    }

    etiqueta_->setText(q(etiqueta_del_periodo(periodo, rango)));
    total_->setText(q(formatear_monto(r.total_gastado)));
    comparacion_->setText(q(texto_de_comparacion(periodo, r.total_gastado, antes)));
    const Libro& libro = app_.libro;
    ella_->mostrar(q(libro.nombre_ella), r.gastado_ella);
    yo_->mostrar(q(libro.nombre_yo), r.gastado_yo);
    prestada_->mostrar(QStringLiteral("Prestada"), r.total_prestado);
    grafico_->mostrar(r, periodo, hoy);
    entro_->setText(q(fmt::format("Entró: {} {} · {} {}", libro.nombre_ella, formatear_monto(r.ingresos_ella),
                                  libro.nombre_yo, formatear_monto(r.ingresos_yo))));
    perdido_->setText(q(fmt::format("Plata perdida: {}", formatear_monto(r.perdido))));
    poner_tono(perdido_, r.perdido >= 1 ? std::optional(estilo::rojo) : std::nullopt);

    std::vector<const Gasto*> gastos = gastos_del_periodo(libro.gastos, rango.desde, rango.hasta);
    ordenar_gastos(gastos);
    sin_compras_->setVisible(gastos.empty());
    filas_->poner(gastos);
    lista_->mostrar(*filas_);

    // A step or a new kind of period changes every figure at once, far from the arrows that
    // hold the focus: screen readers hear the new period and its total.
    const std::pair<Periodo, std::uint32_t> ahora{periodo, app_.periodo_atras};
    if (mostrado_ && *mostrado_ != ahora) {
      decir(etiqueta_, QStringLiteral("%1: gastaste %2").arg(etiqueta_->text(), total_->text()));
    }
    mostrado_ = ahora;
  }

 private:
  TarveloApp& app_;
  Pulsable* semana_;
  Pulsable* mes_;
  QLabel* etiqueta_;
  QLabel* total_;
  QLabel* comparacion_;
  CifraDelPeriodo* ella_;
  CifraDelPeriodo* yo_;
  CifraDelPeriodo* prestada_;
  GraficoDelPeriodo* grafico_;
  QLabel* entro_;
  QLabel* perdido_;
  QLabel* sin_compras_;
  ListaDeFilas* lista_;
  std::unique_ptr<FilasDeGastos> filas_;
  std::optional<std::pair<Periodo, std::uint32_t>> mostrado_;  // the period of the last refresh
};

}  // namespace

std::unique_ptr<Pagina> pagina_resumen(TarveloApp& app, QWidget* contenido) {
  return std::make_unique<PaginaResumen>(app, contenido);
}

}  // namespace tarvelo
