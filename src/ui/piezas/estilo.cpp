/*
 * Turns the colour constants into Qt's stylesheet. css writes a colour as "#RRGGBB", and
 * con_colores replaces each "@nombre" in a template with that colour. hoja builds the window's
 * sheet from one template plus one rule per text tone. tono_de maps a colour back to its tone name
 * for a label's "tono" property. fuente_monto gives the monospaced families for amounts. Only
 * names in the nombrados table may follow "@"; any other stops the program when the sheet is
 * built.
 */
#include "ui/piezas/estilo.hpp"

#include <algorithm>
#include <iterator>

#include <QRegularExpression>
#include <QtGlobal>

namespace tarvelo::estilo {

// Keeps the low 24 bits and pads the hex digits to six before uppercasing, so 0x0A0A0A gives
// "#0A0A0A" rather than five digits.
QString css(Rgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

namespace {

// A colour under the name a template writes after "@"; both tables pair each name with the
// constant of the same name.
struct Nombrado {
  const char* nombre;
  Rgb color;
};

// The names the sheet may use, as "@nombre".
constexpr Nombrado nombrados[] = {
    {"negro", negro},
    {"blanco", blanco},
    {"texto", texto},
    {"claro", claro},
    {"claro_hover", claro_hover},
    {"sobre_claro", sobre_claro},
    {"gris_leyenda", gris_leyenda},
    {"gris_icono", gris_icono},
    {"gris_barra", gris_barra},
    {"gris_linea", gris_linea},
    {"rojo", rojo},
    {"ambar", ambar},
    {"verde", verde},
    {"violeta", violeta},
    {"rosa_ella", rosa_ella},
    {"azul_yo", azul_yo},
    {"fondo_campo_icono", fondo_campo_icono},
    {"fondo_campo", fondo_campo},
    {"fondo_seccion", fondo_seccion},
    {"fondo_barra", fondo_barra},
    {"fondo_boton", fondo_boton},
    {"hover_nav", hover_nav},
    {"hover_boton", hover_boton},
    {"hover_secundario", hover_secundario},
    {"seleccion", seleccion},
    {"borde_barra", borde_barra},
    {"borde_seccion", borde_seccion},
    {"borde_campo", borde_campo},
    {"gris_sugerencia", gris_sugerencia},
    {"gris_nav", gris_nav},
    {"gris_opcion", gris_opcion},
    {"gris_chip", gris_chip},
    {"gris_boton", gris_boton},
    {"fondo_armado", fondo_armado},
    {"borde_armado", borde_armado},
    {"fondo_aviso_info", fondo_aviso_info},
    {"borde_aviso_info", borde_aviso_info},
    {"texto_aviso_info", texto_aviso_info},
    {"fondo_aviso_error", fondo_aviso_error},
    {"borde_aviso_error", borde_aviso_error},
    {"texto_aviso_error", texto_aviso_error},
};

// The colours text is drawn in besides its class's own, each a "tono" of the sheet.
constexpr Nombrado tonos[] = {
    {"texto", texto}, {"gris_leyenda", gris_leyenda}, {"rojo", rojo}, {"ambar", ambar},
    {"verde", verde}, {"rosa_ella", rosa_ella}, {"azul_yo", azul_yo},
};

// Copies the template piece by piece. Text between matches is appended unchanged, and each match
// becomes its colour's hex. `desde` marks where the last match ended, and the tail after the last
// match is appended after the loop.
QString con_colores(const QString& plantilla) {
  // The name is lowercase letters and underscores only, so in "@rosa_ella;" the match stops before
  // the semicolon; being static, the pattern is compiled once.
  static const QRegularExpression nombre(QStringLiteral("@([a-z_]+)"));
  QString hoja;
  qsizetype desde = 0;
  for (auto it = nombre.globalMatch(plantilla); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString buscado = m.captured(1);
    // An exact, linear search through the named colours, run once for each match in the template.
    const Nombrado* n = std::find_if(std::begin(nombrados), std::end(nombrados),
                                     [&](const Nombrado& x) { return buscado == QLatin1String(x.nombre); });
    // qFatal ends the program, so a misspelt colour name fails as soon as the sheet is built
    // instead of leaving a rule with a broken colour.
    if (n == std::end(nombrados)) qFatal("the style sheet names an unknown colour: %s", qPrintable(buscado));
    // Example: in "a { color: @rojo; }" the match starts at 11, so "a { color: " is copied, then
    // "#FF8C97", and `desde` moves past "rojo".
    hoja += QStringView(plantilla).mid(desde, m.capturedStart() - desde);
    hoja += css(n->color);
    desde = m.capturedEnd();
  }
  // With no length, mid copies the rest; when the template names no colour this is the whole
  // template, unchanged.
  hoja += QStringView(plantilla).mid(desde);
  return hoja;
}

}  // namespace

// Only the seven text colours have a name; any other colour, such as violeta or a fill, gives
// null, and the caller then sets no tone.
const char* tono_de(Rgb c) {
  for (const Nombrado& t : tonos) {
    if (t.color == c) return t.nombre;
  }
  return nullptr;
}

// Consolas is tried first, then DejaVu Sans Mono, then the generic monospace name; the style hint
// steers Qt's font matching toward a fixed-width face when none of them is found.
QFont fuente_monto() {
  QFont f(QStringLiteral("Consolas"));
  f.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
  f.setStyleHint(QFont::Monospace);
  return f;
}

// Clickable widgets are `tarvelo::Pulsable` frames; "elegido" and "armado" are their states.
// Qt ignores a radius larger than half the box, so pills use half their 24 px height.
QString hoja() {
  // Last, so that a tone wins over the colour of the label's class.
  QString tonos_de_texto;
  // One rule per tone, such as QLabel[tono="rojo"] { color: @rojo; }, whose "@rojo" con_colores
  // turns into hex with the rest of the sheet.
  for (const Nombrado& t : tonos) {
    tonos_de_texto += QStringLiteral("QLabel[tono=\"%1\"] { color: @%1; }\n").arg(QLatin1String(t.nombre));
  }
  // The template and the tone rules go through con_colores together, so every "@nombre" in either
  // must be in nombrados. In Qt selectors "tarvelo--" stands for the namespace's "::", which is
  // how namespaced classes such as Pulsable are matched.
  return con_colores(QStringLiteral(R"(
tarvelo--TarveloApp { background: @negro; }
QWidget { color: @texto; font-size: 14px; }
QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: @borde_campo; border-radius: 3px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QLineEdit { background: transparent; border: none; padding: 0; color: @texto;
            selection-background-color: @seleccion; }

QFrame[clase="barra"] { background: @fondo_barra; border: none; border-right: 1px solid @borde_barra; }

tarvelo--Pulsable { border: none; background: transparent; }
tarvelo--Pulsable[clase="nav"] { border-radius: 12px; }
tarvelo--Pulsable[clase="nav"]:hover { background: @hover_nav; }
tarvelo--Pulsable[clase="nav"][elegido="true"] { background: @claro; }
tarvelo--Pulsable[clase="nav"][elegido="true"]:hover { background: @claro_hover; }
tarvelo--Pulsable[clase="nav"] QLabel { color: @gris_nav; font-size: 12px; }
tarvelo--Pulsable[clase="nav"][elegido="true"] QLabel { color: @sobre_claro; }

tarvelo--Pulsable[clase="principal"] { background: @claro; border-radius: 12px; }
tarvelo--Pulsable[clase="principal"]:hover { background: @claro_hover; }
tarvelo--Pulsable[clase="principal"] QLabel { color: @sobre_claro; font-size: 14px; font-weight: 600; }

tarvelo--Pulsable[clase="secundario"] { background: @fondo_boton; border: 1px solid @borde_campo; border-radius: 8px; }
tarvelo--Pulsable[clase="secundario"][armado="true"] { background: @fondo_armado; border-color: @borde_armado; }
tarvelo--Pulsable[clase="secundario"]:hover { background: @hover_secundario; }
tarvelo--Pulsable[clase="secundario"] QLabel { color: @gris_boton; font-size: 12px; }
tarvelo--Pulsable[clase="secundario"][armado="true"] QLabel { color: @rojo; }

tarvelo--Pulsable[clase="icono"] { border-radius: 8px; }
tarvelo--Pulsable[clase="icono"]:hover { background: @hover_boton; }

tarvelo--Pulsable[clase="opcion"] { border-radius: 12px; }
tarvelo--Pulsable[clase="opcion"]:hover { background: @hover_boton; }
tarvelo--Pulsable[clase="opcion"][elegido="true"] { background: @claro; }
tarvelo--Pulsable[clase="opcion"][elegido="true"]:hover { background: @claro_hover; }
tarvelo--Pulsable[clase="opcion"] QLabel { color: @gris_opcion; font-size: 12px; }
tarvelo--Pulsable[clase="opcion"][elegido="true"] QLabel { color: @sobre_claro; }

tarvelo--Pulsable[clase="chip"] { background: @fondo_boton; border: 1px solid @gris_linea; border-radius: 12px; }
tarvelo--Pulsable[clase="chip"]:hover { background: @hover_boton; }
tarvelo--Pulsable[clase="chip"][elegido="true"] { background: @claro; border-color: @claro; }
tarvelo--Pulsable[clase="chip"][elegido="true"]:hover { background: @claro_hover; }
tarvelo--Pulsable[clase="chip"] QLabel { color: @gris_chip; font-size: 12px; }
tarvelo--Pulsable[clase="chip"][elegido="true"] QLabel { color: @sobre_claro; }

QFrame[clase="seccion"] { background: @fondo_seccion; border: 1px solid @borde_seccion; border-radius: 12px; }
QFrame[clase="pildora"] { background: @fondo_barra; border: 1px solid @gris_linea; border-radius: 12px; }
QFrame[clase="pildora"] QLabel { font-size: 12px; }
QFrame[clase="campo"] { background: @fondo_campo; border: 1px solid @borde_campo; border-radius: 8px; }
QFrame[clase="campo-icono"] { background: @fondo_campo_icono; border: 1px solid @gris_opcion; border-radius: 12px; }
QFrame[clase="recuadro"] { background: @fondo_boton; border: 1px solid @gris_linea; border-radius: 12px; }

QLabel[clase="titulo"] { font-size: 14px; font-weight: 600; }
QLabel[clase="leyenda"] { font-size: 12px; color: @gris_leyenda; }
QLabel[clase="dolar"] { font-size: 14px; color: @gris_leyenda; }
QLabel[clase="nombre"] { font-size: 18px; font-weight: 700; }
QLabel[clase="error-carga"] { font-size: 14px; color: @rojo; }
QLabel[clase="aviso"] { border-radius: 12px; padding: 8px 14px; font-size: 12px; }
QLabel[clase="aviso"][tipo="info"] { background: @fondo_aviso_info; border: 1px solid @borde_aviso_info; color: @texto_aviso_info; }
QLabel[clase="aviso"][tipo="error"] { background: @fondo_aviso_error; border: 1px solid @borde_aviso_error; color: @texto_aviso_error; }

QLabel[clase="periodo"] { font-size: 12px; }
QLabel[clase="leyenda"][letra="11"] { font-size: 11px; }
QLabel[clase="leyenda"][letra="10"] { font-size: 10px; }
QLabel[clase="leyenda"][letra="9"] { font-size: 9px; }
QLabel[clase="total-grande"] { font-size: 30px; font-weight: 700; }
QLabel[clase="total-persona"] { font-size: 24px; font-weight: 700; }
QLabel[clase="total-gasto"] { font-size: 18px; font-weight: 600; }
QLabel[clase="total-fila"] { font-weight: 600; }
QLabel[clase="cifra-cuenta"] { font-size: 14px; font-weight: 600; }
QLabel[clase="cifra-movimiento"] { font-size: 14px; font-weight: 400; }
QFrame[clase="regla"] { background: @gris_linea; }
)") + tonos_de_texto);
}

}  // namespace tarvelo::estilo
