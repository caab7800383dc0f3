#pragma once
// The root view: the one owner of the program's state, and how the window follows it.
//
// How a refresh works (read this before building a page):
// - State lives here (`libro`, `pantalla`, `aviso`, `por_borrar`, the form states...).
//   Nothing derived from the book is stored anywhere.
// - Every handler changes state and ends with `pedir_refresco()`. Refreshes are
//   coalesced and run from the event loop, so a handler may be a button of a list that
//   the refresh rebuilds. `refrescar()` runs one at once (tests, screenshots).
// - A refresh of kind `Todo` updates the sidebar, shows the page of `pantalla`, emits
//   `estado_cambiado` (widgets that follow state by themselves listen to it: the banner of
//   `vista_aviso`, the delete buttons of `boton_borrar`) and calls the visible page's
//   `Pagina::refrescar(Refresco::Todo)`. A change of typed text asks for a refresh of kind
//   `Texto`: only the visible page's `refrescar(Refresco::Texto)` runs, which must update
//   just what depends on typed text (totals, captions) and stay cheap.
// - Text inputs are the `QLineEdit`s of the form states, created once here by
//   `nuevo_campo` and kept in a hidden holder until a page places them in its layout once.
//   A refresh never recreates them, so focus, caret and scroll position stay put.
// - A page is one folder (anotar/, resumen/, plata/, deudas/) whose page file has one function
//   `std::unique_ptr<Pagina> pagina_xxx(TarveloApp& app, QWidget* contenido)`. It builds
//   the page's widgets into `contenido` (a column inside the page's scroll container
//   "xxx-scroll") once, the first time the page is shown ("Resumen", "Plata" and "Deudas"
//   while the window idles after start, hidden), and returns the object whose `refrescar`
//   rebuilds its lists and updates its figures from the state; null when the page has
//   nothing to refresh. A page may be refreshed while hidden. Enter in a form input runs its page's saving handler,
//   given where the form's inputs are made.
// - Saving handlers follow `aplicar`: clone the book, run the rule, save, replace.
// - Element ids are `objectName`s. Today and now come from `reloj`, never the clock; a
//   timer asks for a full refresh when `reloj` reaches the next day.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QWidget>

#include "almacen/almacen.hpp"
#include "fechas/fechas.hpp"
#include "modelo/libro.hpp"
#include "base/resultado.hpp"
#include "ui/deudas/form_deuda.hpp"
#include "ui/anotar/form_gasto.hpp"
#include "ui/plata/form_plata.hpp"
#include "ui/shell/estado.hpp"
#include "ui/shell/revelar.hpp"

class QLineEdit;
class QStackedWidget;
class QTimer;

namespace tarvelo {

class Pulsable;
class Punto;

enum class Refresco : std::uint8_t { Texto, Todo };

class Pagina {
 public:
  virtual ~Pagina() = default;
  virtual void refrescar(Refresco que) = 0;
};

class TarveloApp : public QWidget {
  Q_OBJECT
 public:
  // Opens the data (under the lock) and builds the forms and the window's widgets.
  explicit TarveloApp(QWidget* padre = nullptr);
  // The same with the data already opened, or the reason it could not be.
  explicit TarveloApp(ResultadoDatos<LibroAbierto> abierto, QWidget* padre = nullptr);
  ~TarveloApp() override;

  Libro libro;
  std::optional<Almacen> almacen;
  std::string error_carga;  // the whole cause chain; empty when the data opened
  QByteArray logo;          // the embedded PNG
  Pantalla pantalla = Pantalla::Anotar;
  std::optional<Aviso> aviso;
  std::optional<Registro> por_borrar;
  Periodo periodo = Periodo::Semana;
  std::uint32_t periodo_atras = 0;  // 0 to periodo_atras_maximo
  QWidget* deposito = nullptr;      // holds the inputs that no page has placed yet
  FormGasto form_gasto;
  FormPlata form_plata;
  FormDeuda form_deuda;
  QLineEdit* campo_nombre_ella = nullptr;
  QLineEdit* campo_nombre_yo = nullptr;
  // The clock of every handler and figure: `ahora`, or a fixed moment in tests.
  std::function<FechaHora()> reloj = ahora;
  Fecha hoy() const { return reloj().fecha; }
  // Shows a file or folder in the file manager: `revelar`, or a recorder in tests.
  std::function<void(const std::filesystem::path&)> revelador = revelar;

  void pedir_refresco(Refresco que = Refresco::Todo);
  void refrescar(Refresco que = Refresco::Todo);

  // The action pattern. Does nothing without a store. Otherwise runs `regla` on a copy of
  // the book; when it succeeds the copy is saved and becomes the book, and the status is
  // the text it returned; a refusal or a failed save ("No se pudo guardar: {}") is an
  // error status and keeps the book. In every case the pending delete is cleared and a
  // refresh asked for. Returns whether the book changed.
  bool aplicar(const std::function<Resultado<std::string>(Libro&)>& regla);

  // A new input of this view: a change of its text refreshes what depends on typed text,
  // Enter runs `al_enter`. Kept in `deposito` until a page places it.
  QLineEdit* nuevo_campo(const QString& placeholder, std::function<void()> al_enter);

  // A chooser's click: writes the value chosen through `cambio`, then asks for a refresh.
  template <class T>
  std::function<void(T)> al_elegir(void (*cambio)(TarveloApp&, T)) {
    return [this, cambio](T valor) {
      cambio(*this, valor);
      pedir_refresco();
    };
  }

  void poner_aviso(Aviso::Tipo tipo, std::string texto);
  // Counts the statuses given: the banner tells a new one (even with the same text) from a
  // refresh that kept the old.
  std::uint64_t avisos_dados() const { return avisos_dados_; }

  // Handlers of the shell.
  void ir_a_pantalla(Pantalla p);
  void guardar_nombres();
  void marcar_para_borrar(const Registro& r);
  void borrar_registro(const Registro& r);
  void exportar_csv();
  void al_abrir_carpeta();
  void al_abrir_carpeta_error();

 protected:
  void showEvent(QShowEvent* e) override;

 signals:
  // After every full refresh: widgets that follow `aviso` or `por_borrar` update themselves.
  void estado_cambiado();

 private:
  void armar_marco();
  void armar_pagina(Pantalla p);  // builds the page, once
  void armar_pagina_de_error();
  void refrescar_barra();
  void esperar_medianoche();
  void enfocar_pagina();  // after a page switch, a focus in view
  void prearmar();        // one short step of building ahead the pages people visit next

  std::optional<Refresco> pendiente_;
  std::optional<Pantalla> mostrada_;  // the page shown at the last full refresh
  std::uint64_t avisos_dados_ = 0;
  QStackedWidget* paginas_ = nullptr;
  std::array<std::unique_ptr<Pagina>, cantidad_de_pantallas> contenido_;
  std::array<Pulsable*, cantidad_de_pantallas> botones_{};
  Punto* insignia_ = nullptr;
  // What comes from the clock ("Hoy, …", today's list, the badge) is redrawn when the day changes.
  QTimer* medianoche_ = nullptr;
  QTimer* prearmado_ = nullptr;
  // The page being built ahead and its next step.
  enum class Paso : std::uint8_t { Armar, Refrescar, Acomodar };
  std::optional<Pantalla> prearmando_;
  Paso paso_ = Paso::Armar;
  Fecha dia_mostrado_{};
};

}  // namespace tarvelo
