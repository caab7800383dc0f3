#!/usr/bin/env python3
"""Packs PNG images into one Windows icon file, each entry kept as its PNG.

An .ico is a six-byte header, one sixteen-byte entry per image (width and height, 0 for
256, colour count, planes, bits per pixel, size and offset of its data), then the data;
Windows Vista and later read an entry whose data is a PNG as it is.

    ico_de_pngs.py SALIDA.ico ENTRADA.png...
"""
import struct
import sys

FIRMA_PNG = b"\x89PNG\r\n\x1a\n"


def medidas(png, nombre):
    if png[:8] != FIRMA_PNG or png[12:16] != b"IHDR":
        sys.exit(f"{nombre}: no es un PNG")
    ancho, alto = struct.unpack(">II", png[16:24])
    bits, color = png[24], png[25]
    if ancho > 256 or alto > 256:
        sys.exit(f"{nombre}: {ancho}x{alto} no entra en un ícono (256 como mucho)")
    canales = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[color]
    return ancho, alto, bits * canales


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    salida, entradas = sys.argv[1], sys.argv[2:]
    imagenes = []
    for nombre in entradas:
        with open(nombre, "rb") as f:
            png = f.read()
        imagenes.append((png, *medidas(png, nombre)))
    imagenes.sort(key=lambda i: i[1])
    cabecera = struct.pack("<HHH", 0, 1, len(imagenes))
    desde = len(cabecera) + 16 * len(imagenes)
    entradas_ico, datos = b"", b""
    for png, ancho, alto, bits in imagenes:
        entradas_ico += struct.pack("<BBBBHHII", ancho % 256, alto % 256, 0, 0, 1, bits, len(png), desde + len(datos))
        datos += png
    with open(salida, "wb") as f:
        f.write(cabecera + entradas_ico + datos)


if __name__ == "__main__":
    main()
