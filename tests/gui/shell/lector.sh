#!/usr/bin/env bash
# The built program in a real X server with the accessibility registry on a private session
# bus, read and driven by a screen reader's client (lector.py) over AT-SPI: the program must
# answer it and stay alive. Skips (77) when the X server, the bus or the client's tools are
# missing. Usage: lector.sh PROGRAM
set -euo pipefail
programa=$1
aqui=$(cd "$(dirname "$0")" && pwd)
lanzador=""
for c in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$c" ] && { lanzador=$c; break; }
done
if [ -z "$lanzador" ] || ! command -v Xvfb >/dev/null || ! command -v dbus-run-session >/dev/null ||
   ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "skipped: needs Xvfb, dbus-run-session, at-spi2-core and python3-pyatspi"
  exit 77
fi

if [ "${1:-}" != "--en-el-bus" ]; then
  xvfb_pid=""
  trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
  source "$aqui/../../../scripts/xvfb.sh"
  iniciar_xvfb 161 230
  export DISPLAY=":$n"
  dbus-run-session -- bash "$0" --en-el-bus "$programa"
  exit $?
fi

# From here on, inside the private session bus.
programa=$2
datos=$(mktemp -d)
registro=$(mktemp)
bus_pid=""
app_pid=""
limpiar() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  rm -rf "$datos" "$registro"
}
trap limpiar EXIT

"$lanzador" --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb TARVELO_DATOS="$datos" "$programa" >"$registro" 2>&1 &
app_pid=$!

resultado=0
/usr/bin/python3 "$aqui/lector.py" || resultado=1
if ! kill -0 "$app_pid" 2>/dev/null; then
  wait "$app_pid" || echo "the program ended with status $?"
  app_pid=""
  echo "the program died while a screen reader read it:"
  grep -v -e '^QStandardPaths' "$registro" | head -40
  exit 1
fi
[ "$resultado" -eq 0 ] || exit 1
echo "ok"
