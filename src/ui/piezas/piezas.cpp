/*
 * Builds the pieces the pages are made of: a painted dot, a pill, a figure that shrinks its font
 * to fit, zero-margin row and column layouts, captioned inputs, and buttons built on `Pulsable`.
 * The look is chosen through the `clase` property. `contenedor_pantalla` wraps a screen in a
 * scroll area that centres its content at no more than 580 wide, and keeps the page from jumping
 * sideways when the scroll bar comes or goes. A caption is tied to its input as buddy and names
 * the input for screen readers; `poner_leyenda` keeps that name in step when the caption changes.
 */
#include "ui/piezas/piezas.hpp"

#include <algorithm>

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include "ui/piezas/iconos.hpp"

namespace tarvelo {

using estilo::rem;

// A fixed 7×7 circle that lets mouse events through to what lies under it.
Punto::Punto(estilo::Rgb color, QWidget* padre) : QWidget(padre), color_(color) {
  setFixedSize(7, 7);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Repaints only when the colour really changes.
void Punto::poner_color(estilo::Rgb color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void Punto::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(estilo::color(color_));
  p.drawEllipse(rect());
}

// The fixed size policy keeps the pill at its hint, the dot and the text side by side.
Pildora::Pildora(estilo::Rgb color, const QString& texto, QWidget* padre) : QFrame(padre) {
  setProperty("clase", "pildora");
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* l = fila(this, rem(0.375));
  l->setContentsMargins(rem(0.625), rem(0.25), rem(0.625), rem(0.25));
  punto = new Punto(color);
  rotulo = texto_plano(texto);
  l->addWidget(punto);
  l->addWidget(rotulo);
}

CifraEntera::CifraEntera(const QString& texto, QWidget* padre) : QLabel(texto, padre) {
  setTextFormat(Qt::PlainText);
  QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
  setSizePolicy(p);
}

// A zero minimum width lets layouts squeeze the figure; `letra_dibujada` then shrinks the font to
// fit.
QSize CifraEntera::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

// Example: text that needs 200 px at a 20 px font, in 150 px, starts at 20·150/200 = 15 px and
// drops one pixel at a time while it is still too wide, never below 8. A font set in points has no
// pixel size, so the pixel size it renders at is used. Text that fits, or empty text, keeps the
// font unchanged.
QFont CifraEntera::letra_dibujada() const {
  QFont f = font();
  const int ancho = contentsRect().width();
  const int necesita = QFontMetrics(f).horizontalAdvance(text());
  if (necesita <= ancho || necesita <= 0) return f;
  const int nominal = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
  int px = std::max(8, nominal * ancho / necesita);
  f.setPixelSize(px);
  while (px > 8 && QFontMetrics(f).horizontalAdvance(text()) > ancho) f.setPixelSize(--px);
  return f;
}

// Draws only the text, with the fitted font and in the label's alignment, in place of QLabel's own
// painting.
void CifraEntera::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(letra_dibujada());
  p.setPen(palette().color(foregroundRole()));
  p.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

QHBoxLayout* fila(QWidget* w, int espacio) {
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(espacio);
  l->setAlignment(Qt::AlignVCenter);
  return l;
}

QVBoxLayout* columna(QWidget* w, int espacio) {
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(espacio);
  return l;
}

QScrollArea* scroll_que_contiene(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(p)) return scroll;
  }
  return nullptr;
}

// Hidden at once, while deletion waits for the event loop, so code still running on the widget can
// finish first.
void soltar(QWidget* w) {
  w->hide();
  w->deleteLater();
}

namespace {

// Where the scroll bar is hidden its width stays reserved on the right, so that the page's
// column does not jump sideways when the bar comes or goes.
class ReservaDeBarra : public QObject {
 public:
  ReservaDeBarra(QScrollArea* scroll, QBoxLayout* margenes) : QObject(scroll), scroll_(scroll), margenes_(margenes) {
    // Qt shows and hides the box that holds the bar, not the bar.
    scroll->verticalScrollBar()->installEventFilter(this);
    if (QWidget* caja = scroll->verticalScrollBar()->parentWidget(); caja != scroll) caja->installEventFilter(this);
    ajustar();
  }

 protected:
  // Only watches: every event goes on unchanged.
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
      case QEvent::Polish:
      case QEvent::StyleChange:
        ajustar();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // The right margin is the left one plus the bar's width while the bar is hidden, and equals the
  // left one while it shows. Example: left 24 and a bar 12 wide give a right margin of 36 when
  // hidden and 24 when shown. The margins are set only when they differ.
  void ajustar() {
    QScrollBar* barra = scroll_->verticalScrollBar();
    const int reserva = barra->isVisibleTo(scroll_) ? 0 : barra->sizeHint().width();
    const QMargins m = margenes_->contentsMargins();
    if (m.right() != m.left() + reserva) margenes_->setContentsMargins(m.left(), 0, m.left() + reserva, 0);
  }

  QScrollArea* scroll_;
  QBoxLayout* margenes_;
};

}  // namespace

// The stretches of 1 on each side against the content's 1000 give the content nearly all the
// width, up to its 580 maximum, centred. The bottom stretch keeps the content at the top. The
// reserve is parented to the scroll area, so both go together.
QScrollArea* contenedor_pantalla(const QString& id, QWidget* contenido) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName(id);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFocusPolicy(Qt::NoFocus);  // a stop of its own would show no mark; Tab scrolls to what it reaches

  // Stretch factors, not alignment, so that wrapped captions get the height they need.
  auto* envoltorio = new QWidget;
  auto* v = columna(envoltorio, 0);
  v->setContentsMargins(rem(1.5), 0, rem(1.5), 0);
  auto* centro = new QHBoxLayout;
  centro->setSpacing(0);
  centro->addStretch(1);
  centro->addWidget(contenido, 1000);
  centro->addStretch(1);
  v->addLayout(centro);
  v->addStretch(1);
  contenido->setMaximumWidth(580);
  contenido->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // The content gets its own column, with room above and below; callers add their widgets into it.
  auto* c = columna(contenido, rem(0.75));
  c->setContentsMargins(0, rem(1.5), 0, rem(1.5));
  scroll->setWidget(envoltorio);
  new ReservaDeBarra(scroll, v);
  return scroll;
}

QFrame* seccion() {
  auto* s = new QFrame;
  s->setProperty("clase", "seccion");
  auto* l = columna(s, rem(0.75));
  l->setContentsMargins(rem(1), rem(1), rem(1), rem(1));
  return s;
}

// An ignored horizontal hint with stretch 1 makes siblings built this way share a row's width
// equally, whatever their content.
QWidget* que_crece() {
  auto* w = new QWidget;
  QSizePolicy p(QSizePolicy::Ignored, QSizePolicy::Preferred);
  p.setHorizontalStretch(1);
  w->setSizePolicy(p);
  w->setMinimumWidth(0);
  return w;
}

// No colour clears the property. The assertion requires every colour given to have a tone name.
void poner_tono(QWidget* w, std::optional<estilo::Rgb> color) {
  const char* tono = color ? estilo::tono_de(*color) : nullptr;
  Q_ASSERT(!color || tono);
  const QVariant valor = tono ? QVariant(QString::fromLatin1(tono)) : QVariant();
  // Before its first polish the widget needs no second one.
  if (!w->testAttribute(Qt::WA_WState_Polished)) {
    w->setProperty("tono", valor);
    return;
  }
  poner_estado(w, "tono", valor);
}

QLabel* texto_plano(const QString& texto) {
  auto* l = new QLabel(texto);
  l->setTextFormat(Qt::PlainText);
  return l;
}

QLabel* titulo(const QString& texto) {
  auto* t = texto_plano(texto);
  t->setProperty("clase", "titulo");
  return t;
}

QLabel* leyenda(const QString& texto) {
  auto* t = texto_plano(texto);
  t->setProperty("clase", "leyenda");
  t->setWordWrap(true);
  return t;
}

namespace {

// The dark box that frames a text input; the input's own frame is off.
QFrame* caja_de_campo(QLineEdit* campo) {
  // Both the box and the input may shrink to zero width, so a row of fields can narrow freely.
  auto* caja = new QFrame;
  caja->setProperty("clase", "campo");
  caja->setMinimumWidth(0);
  auto* l = fila(caja, rem(0.375));
  l->setContentsMargins(rem(0.75), rem(0.375), rem(0.75), rem(0.375));
  campo->setFrame(false);
  campo->setMinimumWidth(0);
  l->addWidget(campo, 1);
  return caja;
}

// A column that shares a row's width equally with its siblings (grow from a zero basis).
QWidget* columna_que_crece(const QString& etiqueta, QWidget* debajo) {
  auto* col = que_crece();
  auto* l = columna(col, rem(0.25));
  l->addWidget(leyenda(etiqueta));
  l->addWidget(debajo);
  return col;
}

// The label lets mouse events through, so clicks on the text reach the button.
Pulsable* boton_con_texto(const QString& id, const char* clase, const QString& etiqueta, double pad_x,
                          double pad_y) {
  auto* b = new Pulsable(id, clase);
  auto* l = fila(b, 0);
  l->setContentsMargins(rem(pad_x), rem(pad_y), rem(pad_x), rem(pad_y));
  b->rotulo = texto_plano(etiqueta);
  b->rotulo->setAlignment(Qt::AlignCenter);
  b->rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->addWidget(b->rotulo);
  return b;
}

// A captioned input is called by its caption; without one it keeps its placeholder's name.
void nombrar_campo(QWidget* columna_con_leyenda, QLineEdit* campo) {
  // The caption is the column's first direct label, the one `columna_que_crece` added; an empty
  // caption leaves the input's accessible name as it was.
  QLabel* rotulo = etiqueta_de(columna_con_leyenda);
  rotulo->setBuddy(campo);
  if (!rotulo->text().isEmpty()) campo->setAccessibleName(rotulo->text());
}

}  // namespace

// Sets the text and the input's name only when they differ. Unlike `nombrar_campo`, an empty
// caption empties the name too.
void poner_leyenda(QLabel* rotulo, const QString& texto) {
  if (rotulo->text() != texto) rotulo->setText(texto);
  if (QWidget* campo = rotulo->buddy(); campo != nullptr && campo->accessibleName() != texto) {
    campo->setAccessibleName(texto);
  }
}

// Null when the widget has no direct label child.
QLabel* etiqueta_de(QWidget* campo_etiquetado) {
  return campo_etiquetado->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget* campo_con_etiqueta(const QString& etiqueta, QLineEdit* campo) {
  QWidget* col = columna_que_crece(etiqueta, caja_de_campo(campo));
  nombrar_campo(col, campo);
  return col;
}

// The "$" goes in front of the input, at index 0 of the box's row, which `caja_de_campo` built as
// a horizontal box.
QFrame* entrada_monto(QLineEdit* campo) {
  QFrame* caja = caja_de_campo(campo);
  caja->setFont(estilo::fuente_monto());
  campo->setFont(estilo::fuente_monto());
  QSizePolicy p(QSizePolicy::Ignored, QSizePolicy::Fixed);
  p.setHorizontalStretch(1);
  caja->setSizePolicy(p);
  auto* dolar = texto_plano(QStringLiteral("$"));
  dolar->setProperty("clase", "dolar");
  static_cast<QBoxLayout*>(caja->layout())->insertWidget(0, dolar);
  return caja;
}

QWidget* campo_monto(const QString& etiqueta, QLineEdit* campo) {
  QFrame* caja = entrada_monto(campo);
  // Inside a captioned column the box keeps its preferred width, instead of the ignored one
  // `entrada_monto` gives.
  caja->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  QWidget* col = columna_que_crece(etiqueta, caja);
  nombrar_campo(col, campo);
  return col;
}

QFrame* campo_con_icono(const char* dibujo, QLineEdit* campo) {
  auto* caja = new QFrame;
  caja->setProperty("clase", "campo-icono");
  caja->setFixedHeight(46);
  auto* l = fila(caja, rem(0.625));
  l->setContentsMargins(rem(0.875), 0, rem(0.875), 0);
  campo->setFrame(false);
  campo->setFont(estilo::fuente_monto());
  l->addWidget(icono(dibujo, 16, estilo::gris_icono));
  l->addWidget(campo, 1);
  return caja;
}

Pulsable* boton_principal(const QString& id, const QString& etiqueta) {
  return boton_con_texto(id, "principal", etiqueta, 1, 0.5);
}

Pulsable* boton_secundario(const QString& id, const QString& etiqueta) {
  return boton_con_texto(id, "secundario", etiqueta, 0.75, 0.375);
}

// The button's accessible name is the icon's name, since it shows no text.
Pulsable* boton_icono(const QString& id, const char* dibujo) {
  auto* b = new Pulsable(id, "icono");
  b->poner_nombre(iconos::nombre(dibujo));
  b->setFixedSize(28, 28);
  auto* l = fila(b, 0);
  l->addWidget(icono(dibujo, 14, estilo::gris_icono), 0, Qt::AlignCenter);
  return b;
}

Pulsable* opcion(const QString& id, const QString& etiqueta, bool elegido) {
  auto* b = boton_con_texto(id, "opcion", etiqueta, 0.875, 0.375);
  b->setFont(estilo::fuente_monto());
  b->rotulo->setFont(estilo::fuente_monto());
  b->setProperty("elegido", elegido);
  return b;
}

// The row layout starts empty; callers add the options into it.
GrupoDeOpciones* recuadro(const QString& nombre) {
  auto* r = new GrupoDeOpciones(nombre);
  r->setProperty("clase", "recuadro");
  r->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  fila(r, 0);
  return r;
}

// The icon is painted at `lado` pixels and lets mouse events through to what holds it.
QLabel* icono(const char* dibujo, int lado, estilo::Rgb color) {
  auto* l = texto_plano();
  l->setFixedSize(lado, lado);
  l->setPixmap(iconos::pintar(dibujo, lado, color));
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

}  // namespace tarvelo
