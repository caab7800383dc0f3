#!/usr/bin/env bash
# Start to the window shown: from the moment a process is started to the window's first
# paint in a real X server (Xvfb, xcb platform), with an empty data folder and with the
# ten-year book. Prints the median and the range of RUNS starts of each, in milliseconds.
# Starts are a moment apart, as a person makes them: one right after another's end also
# pays for the X server and the kernel still tearing the previous one down.
# Usage: bench/arranque.sh [BUILD_DIR (build/release)] [RUNS (15)]
set -euo pipefail
export LC_ALL=C  # a point before the decimals of $EPOCHREALTIME
build=${1:-build/release}
veces=${2:-15}
arranque="$build/bench/tarvelo_arranque"
libro_grande="$build/bench/tarvelo_libro_grande"
[ -x "$arranque" ] && [ -x "$libro_grande" ] || { echo "build $arranque and $libro_grande first"; exit 1; }

trabajo=$(mktemp -d)
xvfb_pid=""
limpiar() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$trabajo"
}
trap limpiar EXIT

source "$(dirname "$0")/../scripts/xvfb.sh"
iniciar_xvfb 120 199

mkdir -p "$trabajo/vacia" "$trabajo/runtime"
chmod 700 "$trabajo/runtime"
"$libro_grande" escribir "$trabajo/diez-anios" 1 >/dev/null

medir() {  # FOLDER: one start, in milliseconds
  local antes despues
  antes=$EPOCHREALTIME
  despues=$(DISPLAY=":$n" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$trabajo/runtime" \
            DBUS_SESSION_BUS_ADDRESS="unix:path=$trabajo/runtime/sin-bus" TARVELO_DATOS="$1" "$arranque")
  awk -v a="$antes" -v d="$despues" 'BEGIN { printf "%.3f\n", (d - a) * 1000 }'
}

for caso in vacia diez-anios; do
  medir "$trabajo/$caso" >/dev/null  # the first start warms the disk cache and the fonts
  tiempos=$(for _ in $(seq "$veces"); do sleep 0.3; medir "$trabajo/$caso"; done | sort -n)
  echo "$tiempos" | awk -v caso="$caso" '{ t[NR] = $1 }
    END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
          printf "%-11s median %6.1f ms   min %6.1f   max %6.1f   (%d starts)\n", caso, m, t[1], t[NR], NR }'
done
