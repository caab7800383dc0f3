#include "ui/piezas/campos.hpp"

#include "dinero/dinero.hpp"
#include "texto/texto.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"

namespace tarvelo {

QLineEdit* crear_campo(QWidget* padre, const QString& placeholder, std::function<void()> al_cambiar,
                       std::function<void()> al_enter) {
  auto* campo = new QLineEdit(padre);
  // Qt reports the caret's first placement, on the first focus, as a caret move ahead of the
  // focus itself; screen readers then take the field as reached and never announce it.
  campo->setCursorPosition(0);
  campo->setPlaceholderText(placeholder);
  campo->setAccessibleName(placeholder);  // until a caption names it
  QPalette p = campo->palette();
  p.setColor(QPalette::PlaceholderText, estilo::color(estilo::gris_sugerencia));
  campo->setPalette(p);
  if (al_cambiar) QObject::connect(campo, &QLineEdit::textChanged, campo, std::move(al_cambiar));
  if (al_enter) QObject::connect(campo, &QLineEdit::returnPressed, campo, std::move(al_enter));
  return campo;
}

namespace {

// An input that shows a book text cut for the screen keeps the whole text here, and gives it
// back while what it shows is still that cut text.
constexpr char texto_entero[] = "texto_entero";

}  // namespace

std::string leer_texto(const QLineEdit* campo) {
  if (const QVariant entero = campo->property(texto_entero); entero.isValid()) {
    const QByteArray bytes = entero.toByteArray();
    const std::string_view todo(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (campo->text() == texto_en_pantalla(todo)) return recortar(todo);
  }
  return recortar(campo->text().toStdString());
}

void poner_texto(QLineEdit* campo, const std::string& texto) {
  // A text of up to that many bytes has no more characters than that: it is never cut.
  const bool puede_cortarse = texto.size() > largo_en_pantalla;
  campo->setProperty(texto_entero, puede_cortarse ? QVariant(QByteArray::fromStdString(texto)) : QVariant());
  campo->setText(texto_en_pantalla(texto));
}

QLabel* vista_previa_monto(QLineEdit* campo) {
  QLabel* linea = leyenda(QStringLiteral(" "));
  linea->setWordWrap(false);
  auto mostrar = [linea, campo] {
    const std::string escrito = leer_texto(campo);
    if (escrito.empty()) {
      linea->setText(QStringLiteral(" "));
      poner_tono(linea, std::nullopt);
      return;
    }
    const Resultado<Monto> monto = leer_monto(escrito);
    linea->setText(monto ? QStringLiteral("= %1").arg(QString::fromStdString(formatear_monto(*monto)))
                         : QStringLiteral("monto no válido"));
    poner_tono(linea, monto.ok() ? std::nullopt : std::optional(estilo::rojo));
  };
  mostrar();
  QObject::connect(campo, &QLineEdit::textChanged, linea, mostrar);
  return linea;
}

}  // namespace tarvelo
