/*
 * Keeps the outline icons as SVG text and draws them as pixmaps. A macro wraps each body in one
 * shared svg element whose stroke is currentColor. nombre gives a spoken name to a few icons,
 * matched by pointer. pintar swaps in the requested colour, renders at the screen's pixel ratio
 * and caches each (icon, size, colour) result.
 */
#include "ui/piezas/iconos.hpp"

#include <map>
#include <tuple>

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace tarvelo::iconos {

// Relies on string-literal concatenation, so cuerpo must itself be a literal and each constant is
// a single literal.
#define TARVELO_SVG(cuerpo)                                                                    \
  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" fill=\"none\" "            \
  "stroke=\"currentColor\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\">" \
  cuerpo "</svg>"

const char* const anotar = TARVELO_SVG("<path d=\"M12 5v14M5 12h14\"/>");
const char* const resumen = TARVELO_SVG("<path d=\"M3 3v16a2 2 0 0 0 2 2h16\"/><path d=\"M18 17V9M13 17V5M8 17v-3\"/>");
const char* const plata = TARVELO_SVG(
    "<path d=\"M19 7V4a1 1 0 0 0-1-1H5a2 2 0 0 0 0 4h15a1 1 0 0 1 1 1v4h-3a2 2 0 0 0 0 4h3a1 1 0 0 0 1-1v-2a1 1 0 0 0-1-1\"/>"
    "<path d=\"M3 5v14a2 2 0 0 0 2 2h15a1 1 0 0 0 1-1v-4\"/>");
const char* const deudas = TARVELO_SVG(
    "<rect x=\"3\" y=\"4\" width=\"18\" height=\"18\" rx=\"2\"/><path d=\"M8 2v4M16 2v4M3 10h18\"/>"
    "<path d=\"M8 14h.01M12 14h.01\"/>");
const char* const ajustes = TARVELO_SVG(
    "<path d=\"M3 4h9M16 4h5M14 2v4M3 12h3M10 12h11M8 10v4M3 20h11M18 20h3M16 18v4\"/>");
const char* const acerca = TARVELO_SVG("<circle cx=\"12\" cy=\"12\" r=\"10\"/><path d=\"M12 16v-4M12 8h.01\"/>");
const char* const basura = TARVELO_SVG(
    "<path d=\"M3 6h18\"/><path d=\"M19 6v14a2 2 0 0 1-2 2H7a2 2 0 0 1-2-2V6\"/>"
    "<path d=\"M8 6V4a2 2 0 0 1 2-2h4a2 2 0 0 1 2 2v2\"/>");
const char* const lapiz = TARVELO_SVG("<path d=\"M17 3a2.85 2.83 0 1 1 4 4L7.5 20.5 2 22l1.5-5.5Z\"/>");
const char* const izquierda = TARVELO_SVG("<path d=\"m15 18-6-6 6-6\"/>");
const char* const derecha = TARVELO_SVG("<path d=\"m9 18 6-6-6-6\"/>");
const char* const carrito = TARVELO_SVG(
    "<circle cx=\"8\" cy=\"21\" r=\"1\"/><circle cx=\"19\" cy=\"21\" r=\"1\"/>"
    "<path d=\"M2 2h2l2.7 12.4a2 2 0 0 0 2 1.6h9.7a2 2 0 0 0 2-1.6L22 7H5.1\"/>");
const char* const pin = TARVELO_SVG(
    "<path d=\"M20 10c0 6-8 12-8 12s-8-6-8-12a8 8 0 0 1 16 0Z\"/><circle cx=\"12\" cy=\"10\" r=\"3\"/>");

#undef TARVELO_SVG

// Compares pointers, not text: only these exact constants match, and any other icon gets an empty
// name.
QString nombre(const char* icono) {
  if (icono == basura) return QStringLiteral("Borrar");
  if (icono == lapiz) return QStringLiteral("Editar");
  if (icono == izquierda) return QStringLiteral("Anterior");
  if (icono == derecha) return QStringLiteral("Siguiente");
  return {};
}

QPixmap pintar(const char* icono, int lado, estilo::Rgb color) {
  // Keyed on the icon's pointer, size and colour; the cache is never emptied, so it grows with
  // each distinct request.
  static std::map<std::tuple<const char*, int, estilo::Rgb>, QPixmap> hechos;
  // try_emplace inserts an empty pixmap on a miss; on a hit the stored pixmap is returned
  // unchanged.
  auto [it, nuevo] = hechos.try_emplace({icono, lado, color});
  if (!nuevo) return it->second;

  QByteArray svg(icono);
  svg.replace("currentColor", estilo::css(color).toLatin1());
  const qreal escala = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  // With lado 24 and a ratio of 2, the pixmap is 48 × 48 device pixels; the ratio set below makes
  // it lay out as 24 × 24.
  QPixmap px(QSize(lado, lado) * escala);
  // A new pixmap's contents are undefined, so it is cleared before the strokes are drawn.
  px.fill(Qt::transparent);
  QSvgRenderer dibujo(svg);
  QPainter p(&px);
  dibujo.render(&p);
  p.end();
  px.setDevicePixelRatio(escala);
  it->second = px;
  return px;
}

}  // namespace tarvelo::iconos
