/*
 * Converts between std::filesystem paths and Qt strings, and shows an item in a file manager.
 * revelar first lets the platform layer try. Otherwise it asks the session bus's FileManager1
 * service to show the item. It falls back to opening the item's folder through QDesktopServices
 * when there is no bus or when the call comes back with an error.
 */
#include "ui/shell/revelar.hpp"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "plataforma/revelar.hpp"
#include "plataforma/texto_de_ruta.hpp"

namespace tarvelo {

QString a_qstring(const std::filesystem::path& ruta) { return QString::fromStdString(texto_de_ruta(ruta)); }

std::filesystem::path a_ruta(const QString& texto) { return ruta_de_texto(texto.toStdString()); }

QString uri_de_archivo(const std::filesystem::path& ruta) {
  const QFileInfo item(a_qstring(ruta));
  return QString::fromLatin1(QUrl::fromLocalFile(item.absoluteFilePath()).toEncoded());
}

void revelar(const std::filesystem::path& ruta) {
  if (revelar_con_el_sistema(ruta)) return;
  const QFileInfo item(a_qstring(ruta));
  // A folder is opened as itself; for a file, the folder that holds it is opened instead.
  const QUrl carpeta = QUrl::fromLocalFile(item.isDir() ? item.absoluteFilePath() : item.absolutePath());
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    QDesktopServices::openUrl(carpeta);
    return;
  }
  QDBusMessage pedido = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  pedido << QStringList{uri_de_archivo(ruta)} << QString();
  // Parented to the application instance so that it outlives this call; the lambda deletes it once
  // the reply arrives, whatever the reply is.
  auto* vigia = new QDBusPendingCallWatcher(bus.asyncCall(pedido), QCoreApplication::instance());
  QObject::connect(vigia, &QDBusPendingCallWatcher::finished, [carpeta](QDBusPendingCallWatcher* v) {
    if (v->isError()) QDesktopServices::openUrl(carpeta);
    v->deleteLater();
  });
}

}  // namespace tarvelo
