#pragma once
// The one list of the window: purchases, movements and debt cards. A row is a tree of
// widgets, and a book lists hundreds, so only the rows near the screen are built; the others
// are only measured (the page tells their height without building them), so the scroll bar
// knows the whole height at once. The list hands the keyboard on from row to row itself,
// building the next row as Tab reaches it, and tells screen readers about every row, built
// or not, in screen order.
//
// How Tab goes through a list. The window's focus chain holds the list itself as one stop
// and, right after it, the stops of the rows built now (`encadenar`, at every build and
// once every refresh is over, since ordering the window's stops moves the list alone).
// - Tab from above meets the list before any row: `focusInEvent` enters at the first row,
//   built then if it was not. Shift+Tab from below meets the list itself only when no row
//   is built, and enters at the last row the same way.
// - Shift+Tab from below otherwise meets the last row built, which need not be the list's
//   last: the focus filter on the rows' stops (`eventFilter`) then enters at the last row.
// - Inside the list every Tab and Shift+Tab comes to `focusNextPrevChild`: on to the next or
//   previous stop of the row, else of the next or previous row that has one (built as it is
//   reached), else out of the list to the window's next or previous stop (`salir`).
// A list with no rows is no stop.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "ui/piezas/flujo.hpp"

class QScrollArea;

namespace tarvelo {

// What a page lists, row by row. The page keeps it and updates it before `mostrar`.
class FilasDeLista {
 public:
  virtual ~FilasDeLista() = default;
  virtual std::size_t cuantas() const = 0;
  // The row's identity: a built row stays while its key stays and `igual` holds.
  virtual std::uint64_t clave(std::size_t i) const = 0;
  // Its height at `ancho` without building it; a close guess is corrected once it is built.
  virtual int alto(std::size_t i, int ancho) = 0;
  // The row's widgets; null when its record is gone (the book changed and a refresh comes).
  virtual QWidget* construir(std::size_t i) = 0;
  // Whether the built `fila` still reads as row i; it may bring the row up to date itself.
  virtual bool igual(std::size_t i, QWidget* fila) = 0;
  // What a screen reader reads for the row while it is not built.
  virtual QString nombre(std::size_t i) const = 0;
  // Whether row i holds the element with that id.
  virtual bool contiene(std::size_t i, const QString& id) const = 0;
  // A row kept built wherever it is (one that holds an open form).
  virtual bool siempre(std::size_t) const { return false; }
  // Before a built row is dropped: what it holds that outlives it goes back.
  virtual void soltando(QWidget*) {}
};

class ListaDeFilas : public QWidget {
  Q_OBJECT
 public:
  explicit ListaDeFilas(int hueco, QWidget* padre = nullptr);
  ~ListaDeFilas() override;

  // Shows the rows `filas` describes now; built rows that read the same stay, so focus,
  // caret and scroll position stay. `filas` outlives the list's use of it.
  void mostrar(FilasDeLista& filas);

  std::size_t cuantas() const { return entradas_.size(); }
  std::size_t construidas() const;
  QWidget* fila(std::size_t i) const { return i < entradas_.size() ? entradas_[i].w : nullptr; }
  // The row built now if it was not (null when it cannot be), placed where it goes.
  QWidget* construir_fila(std::size_t i);
  // Where row i is, built or not, in the list's coordinates.
  QRect lugar(std::size_t i) const;
  QString nombre_de_fila(std::size_t i) const;
  // The row holding the widget `w`, or `cuantas()`.
  std::size_t indice_de(const QWidget* w) const;
  // Builds the row that holds the element `id` and scrolls it into view; false when no row does.
  bool mostrar_elemento(const QString& id);

  // The accessibility layer's stand-ins for rows not built, by row; dropped when the rows change.
  std::unordered_map<std::size_t, unsigned>& suplentes() { return suplentes_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int ancho) const override;
  QSize sizeHint() const override { return {0, heightForWidth(width() > 0 ? width() : 580)}; }
  QSize minimumSizeHint() const override { return {0, 0}; }

 protected:
  bool event(QEvent* e) override;
  bool focusNextPrevChild(bool siguiente) override;
  void focusInEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Entrada {
    std::uint64_t clave = 0;
    int y = 0;
    int alto = 0;
    QWidget* w = nullptr;
  };

  // The part of the list the scroll area shows, in the list's coordinates.
  struct Vista {
    int arriba = 0;
    int alto = 0;
  };

  void recalcular();  // heights at the current width, then places
  void posiciones();
  Vista vista();
  // After a scroll, a resize or new rows: builds what is in view, measures what is built, drops
  // what is far, places the rest and keeps what is seen where it was. A scroll step builds the
  // rows half a screen around the view too (`margen`), so that they are there as they come in;
  // a refresh does not: it would hold every refresh for rows nobody sees yet.
  void acomodar(bool margen = false);
  // The steps of `acomodar`. Each says whether it built, moved or dropped a row.
  bool construir_cerca(int desde, int hasta);
  bool medir(int arriba, int& crecio_arriba);  // adds what rows above `arriba` grew by
  bool soltar_lejos(int desde, int hasta);     // but the row with the focus and those `siempre`
  void colocar();
  void corregir_la_vista(int crecio_arriba);
  // Builds row i, styled and among the children in row order; null when it cannot be.
  QWidget* hacer_fila(std::size_t i);
  void soltar(Entrada& e);
  void enfocar(QWidget* w, Qt::FocusReason razon);
  // From row `i` on (or back), the first stop of a row that has one; false at the list's end.
  bool entrar(std::size_t i, bool siguiente, Qt::FocusReason razon);
  void salir(bool siguiente);
  void encadenar();  // the rows' stops right after the list in the window's focus chain
  // The same once the refresh under way is over: ordering the window's stops moves the list
  // as one stop and leaves its rows' stops where they were, and a form moved into a row
  // joins the chain at the window's end.
  void encadenar_luego();
  QScrollArea* area();

  int hueco_;
  FilasDeLista* filas_ = nullptr;
  std::vector<Entrada> entradas_;
  int ancho_medido_ = -1;
  mutable AltosPorAncho altos_;
  QPointer<QScrollArea> area_;
  QPointer<QWidget> visor_;  // its viewport, compared without reading a scroll area being destroyed
  bool acomodando_ = false;
  bool moviendo_ = false;  // the list is moving the focus itself
  bool por_encadenar_ = false;
  int correccion_ = 0;     // scroll still owed to rows above the view that grew when built
  std::unordered_map<std::size_t, unsigned> suplentes_;
};

// Makes `muestra` a sample row that heights are measured on: styled as the rows of `lista`,
// never shown (explicitly hidden: a list shown after it is measured would show it too).
void preparar_muestra(QWidget* lista, QWidget* muestra);

// Drops the stand-ins handed out for `lista`'s rows, or only row `i`'s.
void olvidar_suplentes(ListaDeFilas& lista);
void olvidar_suplente(ListaDeFilas& lista, std::size_t i);

}  // namespace tarvelo
