#include "ui/shell/revelar.hpp"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#ifdef _WIN32
#include "plataforma/revelar.hpp"
#endif

namespace tarvelo {

QString a_qstring(const std::filesystem::path& ruta) {
#ifdef _WIN32
  return QString::fromStdWString(ruta.wstring());
#else
  return QFile::decodeName(QByteArray::fromStdString(ruta.native()));
#endif
}

std::filesystem::path a_ruta(const QString& texto) {
#ifdef _WIN32
  return std::filesystem::path(texto.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(texto).toStdString());
#endif
}

QString uri_de_archivo(const std::filesystem::path& ruta) {
  const QFileInfo item(a_qstring(ruta));
  return QString::fromLatin1(QUrl::fromLocalFile(item.absoluteFilePath()).toEncoded());
}

void revelar(const std::filesystem::path& ruta) {
#ifdef _WIN32
  revelar_en_explorador(ruta);
  return;
#endif
  const QFileInfo item(a_qstring(ruta));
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
  auto* vigia = new QDBusPendingCallWatcher(bus.asyncCall(pedido), QCoreApplication::instance());
  QObject::connect(vigia, &QDBusPendingCallWatcher::finished, [carpeta](QDBusPendingCallWatcher* v) {
    if (v->isError()) QDesktopServices::openUrl(carpeta);
    v->deleteLater();
  });
}

}  // namespace tarvelo
