#include "ui/shell/recursos.hpp"

#include <QFile>
#include <QImage>

// Resources of a static library are registered by name, from the global namespace.
static void registrar_recursos() { Q_INIT_RESOURCE(tarvelo); }

namespace tarvelo {

QByteArray logo_embebido() {
  // Read once: every caller shares the same bytes.
  static const QByteArray bytes = [] {
    registrar_recursos();
    QFile f(QStringLiteral(":/tarvelo/logo.png"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  return bytes;
}

QImage logo_decodificado() {
  static const QImage logo = QImage::fromData(logo_embebido(), "PNG");
  return logo;
}

}  // namespace tarvelo
