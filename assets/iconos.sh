#!/usr/bin/env bash
# Renders the logo and the program's icons from logo.svg (ImageMagick).
# Run it after changing logo.svg and commit the PNGs it writes.
set -euo pipefail
cd "$(dirname "$0")"
dibujar() {  # lado destino
  /usr/bin/convert -background none -density 384 logo.svg -resize "$1x$1" \
    -depth 8 -define png:color-type=6 "$2"
}
dibujar 512 logo.png
for lado in 16 24 32 48 64 128 256; do
  dibujar "$lado" "iconos/tarvelo-$lado.png"
done
# The Windows program icon: the seven sizes in one .ico for tarvelo.rc, each kept as its PNG.
python3 ico_de_pngs.py tarvelo.ico $(for lado in 16 24 32 48 64 128 256; do echo "iconos/tarvelo-$lado.png"; done)
