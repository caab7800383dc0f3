#pragma once
// The small pieces every page is made of. Each builder fixes a look (sizes, colours,
// fonts, pointer); the caller places the widget, adds children and connects clicks.

#include <optional>

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "ui/piezas/estilo.hpp"
#include "ui/piezas/grupo.hpp"
#include "ui/piezas/pulsable.hpp"

namespace tarvelo {

// A 7 px dot; the colour can change later (the sidebar's badge).
class Punto : public QWidget {
  Q_OBJECT
 public:
  explicit Punto(estilo::Rgb color, QWidget* padre = nullptr);
  void poner_color(estilo::Rgb color);
  estilo::Rgb color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  estilo::Rgb color_;
};

// A rounded pill with a dot and a text.
class Pildora : public QFrame {
  Q_OBJECT
 public:
  Pildora(estilo::Rgb color, const QString& texto, QWidget* padre = nullptr);
  Punto* punto;
  QLabel* rotulo;
};

// An amount shown whole: where its box is narrower than the text, the text is drawn smaller,
// down to a size still read, rather than cut.
class CifraEntera : public QLabel {
  Q_OBJECT
 public:
  explicit CifraEntera(const QString& texto = {}, QWidget* padre = nullptr);
  QSize minimumSizeHint() const override;
  // The font the text is drawn in at the current width.
  QFont letra_dibujada() const;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A label that shows its text as typed: names and descriptions are never read as markup.
QLabel* texto_plano(const QString& texto = {});

// A widget that takes the width its row leaves, from a zero basis (it may shrink to nothing).
QWidget* que_crece();

// Layouts with no margins of their own.
QHBoxLayout* fila(QWidget* w, int espacio);
QVBoxLayout* columna(QWidget* w, int espacio);

// The page's scrolling container: `contenido` (which gets a column layout) is at most
// 580 px wide and centred. Returns the container, whose id is `id`.
QScrollArea* contenedor_pantalla(const QString& id, QWidget* contenido);
// The scroll container that holds `w`, or null.
QScrollArea* scroll_que_contiene(QWidget* w);
// Hides `w` now and deletes it once control is back in the event loop: it may hold the
// button whose click is being handled.
void soltar(QWidget* w);
QFrame* seccion();  // a card with a column layout
QLabel* titulo(const QString& texto);
QLabel* leyenda(const QString& texto);
inline Punto* punto(estilo::Rgb color) { return new Punto(color); }
inline Pildora* pildora(estilo::Rgb color, const QString& texto) { return new Pildora(color, texto); }
QWidget* campo_con_etiqueta(const QString& etiqueta, QLineEdit* campo);
// The caption of a `campo_con_etiqueta` or `campo_monto`, to change it later.
QLabel* etiqueta_de(QWidget* campo_etiquetado);
// Changes that caption, and the name its input goes by with it.
void poner_leyenda(QLabel* leyenda, const QString& texto);
QFrame* entrada_monto(QLineEdit* campo);
QWidget* campo_monto(const QString& etiqueta, QLineEdit* campo);
QFrame* campo_con_icono(const char* icono, QLineEdit* campo);
Pulsable* boton_principal(const QString& id, const QString& etiqueta);
Pulsable* boton_secundario(const QString& id, const QString& etiqueta);
Pulsable* boton_icono(const QString& id, const char* icono);
Pulsable* opcion(const QString& id, const QString& etiqueta, bool elegido);
// Holds options side by side, touching; a chooser named `nombre` (GrupoDeOpciones::agregar).
GrupoDeOpciones* recuadro(const QString& nombre);
QLabel* icono(const char* icono, int lado, estilo::Rgb color);
// The one way a label's text takes a colour other than its class's: a tone of the sheet
// ("tono"); none gives the class's colour back.
void poner_tono(QWidget* w, std::optional<estilo::Rgb> color);

}  // namespace tarvelo
