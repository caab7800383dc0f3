#include "ui/piezas/campos.hpp"

#include "dinero/dinero.hpp"
#include "dinero/texto.hpp"
#include "ui/shell/app.hpp"
#include "ui/piezas/piezas.hpp"

namespace tarvelo {

QLineEdit* crear_campo(TarveloApp& app, const QString& placeholder, std::function<void()> al_enter) {
  auto* campo = new QLineEdit(app.deposito);
  campo->setPlaceholderText(placeholder);
  campo->setAccessibleName(placeholder);  // until a caption names it
  QPalette p = campo->palette();
  p.setColor(QPalette::PlaceholderText, QColor(0x6A, 0x6A, 0x6A));
  campo->setPalette(p);
  QObject::connect(campo, &QLineEdit::textChanged, &app, [&app] { app.pedir_refresco(Refresco::Texto); });
  QObject::connect(campo, &QLineEdit::returnPressed, &app, std::move(al_enter));
  return campo;
}

std::string leer_texto(const QLineEdit* campo) { return recortar(campo->text().toStdString()); }

void poner_texto(QLineEdit* campo, const std::string& texto) { campo->setText(QString::fromStdString(texto)); }

QLabel* vista_previa_monto(QLineEdit* campo) {
  QLabel* linea = leyenda(QStringLiteral(" "));
  linea->setWordWrap(false);
  auto mostrar = [linea, campo] {
    const std::string escrito = leer_texto(campo);
    if (escrito.empty()) {
      linea->setText(QStringLiteral(" "));
      poner_estado(linea, "rojo", false);
      return;
    }
    const Resultado<Monto> monto = leer_monto(escrito);
    linea->setText(monto ? QStringLiteral("= %1").arg(QString::fromStdString(formatear_monto(*monto)))
                         : QStringLiteral("monto no válido"));
    poner_estado(linea, "rojo", !monto.ok());
  };
  mostrar();
  QObject::connect(campo, &QLineEdit::textChanged, linea, mostrar);
  return linea;
}

}  // namespace tarvelo
