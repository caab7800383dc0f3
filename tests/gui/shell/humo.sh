#!/usr/bin/env bash
# The built program in a real X server (Xvfb, xcb platform) on a new data folder: it shows
# its window "Tarvelo" at 920 × 680, ignores its command line, ends when the window is
# closed, and has saved nothing. Usage: humo.sh PROGRAM CLOSER
set -euo pipefail
programa=$1
cerrar=$2

datos=$(mktemp -d)
xvfb_pid=""
app_pid=""
limpiar() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$datos"
}
trap limpiar EXIT

source "$(dirname "$0")/../../../scripts/xvfb.sh"
iniciar_xvfb 91 160

export DISPLAY=":$n"
QT_QPA_PLATFORM=xcb TARVELO_DATOS="$datos" "$programa" --datos=/nada -platform offscreen &
app_pid=$!

tamano=$("$cerrar" Tarvelo 30) || { echo "no window titled Tarvelo appeared"; exit 1; }
echo "window: $tamano"
[ "$tamano" = "920x680" ] || { echo "expected a 920x680 window"; exit 1; }

for _ in $(seq 150); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "the program did not end when its window closed"; exit 1; fi
wait "$app_pid" || { echo "the program ended with an error"; app_pid=""; exit 1; }
app_pid=""

[ -e "$datos/en-uso.lock" ] || { echo "the data folder was not opened"; exit 1; }
[ ! -e "$datos/datos.json" ] || { echo "something was saved at exit"; exit 1; }
echo "ok"
