#!/usr/bin/env bash
# Installs the build into a fresh prefix off PATH and reads the launcher it wrote: its Exec
# names the installed program by its absolute path (quoted when the path needs it), and that
# program is there. Usage: instalar.sh BUILD_DIR
set -euo pipefail
construido=$1
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT

revisar() {
  local prefijo=$1 esperado=$2
  cmake --install "$construido" --prefix "$prefijo" >/dev/null
  local lanzador="$prefijo/share/applications/io.tarvelo.tarvelo.desktop"
  [ -f "$lanzador" ] || { echo "no launcher at $lanzador"; exit 1; }
  local linea
  linea=$(grep '^Exec=' "$lanzador")
  [ "$linea" = "Exec=$esperado" ] || { echo "expected Exec=$esperado, found $linea"; exit 1; }
  [ -x "$prefijo/bin/tarvelo" ] || { echo "no program at $prefijo/bin/tarvelo"; exit 1; }
  if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$lanzador"; fi
}

revisar "$raiz/local" "$raiz/local/bin/tarvelo"
revisar "$raiz/mi casa \$HOME%" "\"$raiz/mi casa \\\\\$HOME%%/bin/tarvelo\""
echo "ok"
