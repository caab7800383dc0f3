#include "ui/shell/recursos.hpp"

#include <QFile>

// Resources of a static library are registered by name, from the global namespace.
static void registrar_recursos() { Q_INIT_RESOURCE(tarvelo); }

namespace tarvelo {

QByteArray logo_embebido() {
  registrar_recursos();
  QFile f(QStringLiteral(":/tarvelo/logo.png"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace tarvelo
