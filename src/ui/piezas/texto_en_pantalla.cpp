#include "ui/piezas/texto_en_pantalla.hpp"

#include <QTextBoundaryFinder>

#include "texto/unicode.hpp"

namespace tarvelo {

QString texto_en_pantalla(std::string_view texto) {
  // Only the start is decoded: the bytes of the first `largo_en_pantalla` code points.
  std::size_t fin = 0;
  for (std::size_t puntos = 0; fin < texto.size() && puntos < largo_en_pantalla; ++puntos) {
    fin += punto_en(texto, fin).largo;
  }
  if (fin >= texto.size()) return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
  QString corto = QString::fromUtf8(texto.data(), static_cast<qsizetype>(fin));
  // Back to the edge of a whole character as people see it (a letter with its accents).
  QTextBoundaryFinder bordes(QTextBoundaryFinder::Grapheme, corto);
  bordes.toEnd();
  const qsizetype corte = bordes.toPreviousBoundary();
  if (corte > 0) corto.truncate(corte);
  return corto + QChar(0x2026);
}

}  // namespace tarvelo
