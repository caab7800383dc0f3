#include "ui/piezas/estilo.hpp"

namespace tarvelo::estilo {

QString css(Rgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

QFont fuente_monto() {
  QFont f(QStringLiteral("Consolas"));
  f.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
  f.setStyleHint(QFont::Monospace);
  return f;
}

// Clickable widgets are `tarvelo::Pulsable` frames; "elegido" and "armado" are their states.
// Qt ignores a radius larger than half the box, so pills use half their 24 px height.
QString hoja() {
  return QStringLiteral(R"(
tarvelo--TarveloApp { background: #000000; }
QWidget { color: #EDEDED; font-size: 14px; }
QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: #2C2C2C; border-radius: 3px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QLineEdit { background: transparent; border: none; padding: 0; color: #EDEDED;
            selection-background-color: #3A3A3A; }

QFrame[clase="barra"] { background: #141414; border: none; border-right: 1px solid #1E1E1E; }

tarvelo--Pulsable { border: none; background: transparent; }
tarvelo--Pulsable[clase="nav"] { border-radius: 12px; }
tarvelo--Pulsable[clase="nav"]:hover { background: #202020; }
tarvelo--Pulsable[clase="nav"][elegido="true"] { background: #F2F2F2; }
tarvelo--Pulsable[clase="nav"][elegido="true"]:hover { background: #FFFFFF; }
tarvelo--Pulsable[clase="nav"] QLabel { color: #8E8E8E; font-size: 12px; }
tarvelo--Pulsable[clase="nav"][elegido="true"] QLabel { color: #0A0A0A; }

tarvelo--Pulsable[clase="principal"] { background: #F2F2F2; border-radius: 12px; }
tarvelo--Pulsable[clase="principal"]:hover { background: #FFFFFF; }
tarvelo--Pulsable[clase="principal"] QLabel { color: #0A0A0A; font-size: 14px; font-weight: 600; }

tarvelo--Pulsable[clase="secundario"] { background: #191919; border: 1px solid #2C2C2C; border-radius: 8px; }
tarvelo--Pulsable[clase="secundario"][armado="true"] { background: #241013; border-color: #7F2630; }
tarvelo--Pulsable[clase="secundario"]:hover { background: #262626; }
tarvelo--Pulsable[clase="secundario"] QLabel { color: #D4D4D4; font-size: 12px; }
tarvelo--Pulsable[clase="secundario"][armado="true"] QLabel { color: #FF8C97; }

tarvelo--Pulsable[clase="icono"] { border-radius: 8px; }
tarvelo--Pulsable[clase="icono"]:hover { background: #242424; }

tarvelo--Pulsable[clase="opcion"] { border-radius: 12px; }
tarvelo--Pulsable[clase="opcion"]:hover { background: #242424; }
tarvelo--Pulsable[clase="opcion"][elegido="true"] { background: #F2F2F2; }
tarvelo--Pulsable[clase="opcion"][elegido="true"]:hover { background: #FFFFFF; }
tarvelo--Pulsable[clase="opcion"] QLabel { color: #B8B8B8; font-size: 12px; }
tarvelo--Pulsable[clase="opcion"][elegido="true"] QLabel { color: #0A0A0A; }

tarvelo--Pulsable[clase="chip"] { background: #191919; border: 1px solid #262626; border-radius: 12px; }
tarvelo--Pulsable[clase="chip"]:hover { background: #242424; }
tarvelo--Pulsable[clase="chip"][elegido="true"] { background: #F2F2F2; border-color: #F2F2F2; }
tarvelo--Pulsable[clase="chip"][elegido="true"]:hover { background: #FFFFFF; }
tarvelo--Pulsable[clase="chip"] QLabel { color: #CFCFCF; font-size: 12px; }
tarvelo--Pulsable[clase="chip"][elegido="true"] QLabel { color: #0A0A0A; }

QFrame[clase="seccion"] { background: #111111; border: 1px solid #222222; border-radius: 12px; }
QFrame[clase="pildora"] { background: #141414; border: 1px solid #262626; border-radius: 12px; }
QFrame[clase="pildora"] QLabel { font-size: 12px; }
QFrame[clase="campo"] { background: #090909; border: 1px solid #2C2C2C; border-radius: 8px; }
QFrame[clase="campo-icono"] { background: #050505; border: 1px solid #B8B8B8; border-radius: 12px; }
QFrame[clase="recuadro"] { background: #191919; border: 1px solid #262626; border-radius: 12px; }

QLabel[clase="titulo"] { font-size: 14px; font-weight: 600; }
QLabel[clase="leyenda"] { font-size: 12px; color: #8A8A8A; }
QLabel[clase="dolar"] { font-size: 14px; color: #8A8A8A; }
QLabel[clase="nombre"] { font-size: 18px; font-weight: 700; }
QLabel[clase="error-carga"] { font-size: 14px; color: #FF8C97; }
QLabel[clase="aviso"] { border-radius: 12px; padding: 8px 14px; font-size: 12px; }
QLabel[clase="aviso"][tipo="info"] { background: #161F0E; border: 1px solid #344D1D; color: #A8E76E; }
QLabel[clase="aviso"][tipo="error"] { background: #131024; border: 1px solid #28205C; color: #978CFF; }
QLabel[rojo="true"] { color: #FF8C97; }
)");
}

}  // namespace tarvelo::estilo
