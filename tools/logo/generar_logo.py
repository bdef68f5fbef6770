#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the VeritabulA logo (a "V" inside a ring, in greys) and writes it out as:
  - ui/principal/pagina_inicial.inc: the start page, an HTML picture of 20 lines of 160 asterisks;
  - ui/principal/icono.xpm: the 32x32 window icon, 138 grey levels, 2 characters per pixel;
  - packaging/icons/veritabula-<size>.pgm: the same icon at the desktop sizes (converted to PNG by the build).
Run it from the repository root; its outputs are committed."""
import math
import os

def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))

def _coverage(distance, half_width, soft):
    return max(0.0, min(1.0, (half_width - distance) / soft + 0.5))

def logo(u, v, soft=0.02):
    """Brightness 0..1 of the square logo at (u, v), both in 0..1, v growing downwards."""
    stroke = min(_segment_distance(u, v, 0.24, 0.24, 0.5, 0.8),
                 _segment_distance(u, v, 0.76, 0.24, 0.5, 0.8))
    letter = _coverage(stroke, 0.075, soft)
    ring = 0.65 * _coverage(abs(math.hypot(u - 0.5, v - 0.5) - 0.44), 0.025, soft)
    glow = 0.3 * max(0.0, 1.0 - math.hypot(u - 0.5, v - 0.5) / 0.5)
    return max(letter, ring, glow)

def banner(col, row, cols=160, rows=20):
    """Brightness of the start page picture: the logo in the middle, faint table lines around it.
    A character cell is about twice as tall as it is wide."""
    x = (col + 0.5) / cols * (cols / 2.0) / rows
    y = (row + 0.5) / rows
    width = cols / 2.0 / rows
    u = x - (width - 1.0) / 2.0
    if 0.0 <= u <= 1.0:
        return logo(u, y, soft=0.06)
    edge = min(abs(u), abs(u - 1.0)) / ((width - 1.0) / 2.0)
    lines = 0.35 if row % 4 == 1 else 0.12
    return lines * max(0.0, 1.0 - edge)

GREYS = ["black", "#111111", "#222222", "#333333", "#444444", "#555555", "gray", "#666666",
         "#777777", "#999999", "#aaaaaa", "silver", "#cccccc", "#dddddd", "#eeeeee", "white"]

def start_page(version):
    lines = []
    for row in range(20):
        runs, current, length = [], None, 0
        for col in range(160):
            grey = GREYS[min(15, int(banner(col, row) * 16))]
            if grey != current and length:
                runs.append((current, length))
                length = 0
            current = grey
            length += 1
        runs.append((current, length))
        lines.append("".join('<font color="%s">%s</font>' % (g, "*" * n) for g, n in runs))
    return ('<html><head><title></title></head><body bgcolor="BLACK" align="center">'
            '<br><br><br><center><font size="-3">' + "<br>".join(lines) + '</font><br><br>'
            '<font color="white">VeritabulA ' + version + ' &nbsp; 10052014 &nbsp; '
            'un analizador de logica proposicional para estudiantes, por el equipo de VeritabulA'
            '</font></center></body></html>')

def icon_levels(size, count):
    """The logo at size x size pixels with exactly `count` grey levels, kept in brightness order."""
    samples = 4
    values = []
    for y in range(size):
        for x in range(size):
            total = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    total += logo((x + (sx + 0.5) / samples) / size, (y + (sy + 0.5) / samples) / size,
                                  soft=0.5 / size)
            # a tiny position term makes every brightness distinct, so the ranks split evenly
            values.append(total / (samples * samples) + (x + y * size) * 1e-9)
    order = sorted(range(len(values)), key=lambda i: values[i])
    levels = [0] * len(values)
    for rank, i in enumerate(order):
        levels[i] = rank * count // len(values)
    return levels

def xpm(size=32, count=138):
    levels = icon_levels(size, count)
    alphabet = "".join(chr(c) for c in range(35, 127) if chr(c) not in '"\\')
    codes = [alphabet[i // len(alphabet)] + alphabet[i % len(alphabet)] for i in range(count)]
    out = ["/* XPM */", "static const char *const icono_xpm[] = {",
           '"%d %d %d 2",' % (size, size, count)]
    for i in range(count):
        g = round(i * 255 / (count - 1))
        out.append('"%s c #%02X%02X%02X",' % (codes[i], g, g, g))
    for y in range(size):
        row = "".join(codes[levels[y * size + x]] for x in range(size))
        out.append('"%s"%s' % (row, "," if y < size - 1 else ""))
    out.append("};")
    return "\n".join(out) + "\n"

def pgm(size):
    levels = icon_levels(size, 256)
    return ("P2\n%d %d\n255\n" % (size, size)) + "\n".join(
        " ".join(str(levels[y * size + x]) for x in range(size)) for y in range(size)) + "\n"

def cxx_literal(text):
    chunks = [text[i:i + 96] for i in range(0, len(text), 96)]
    return "\n".join('"' + c.replace("\\", "\\\\").replace('"', '\\"') + '"' for c in chunks) + "\n"

def cxx_start_page():
    """The start page as C++ literals, with the version the build writes (VERITABULA_VERSION, from
    project() in CMakeLists.txt) in its place."""
    before, after = start_page("\0").split("\0")
    return cxx_literal(before) + "VERITABULA_VERSION\n" + cxx_literal(after)

if __name__ == "__main__":
    with open("ui/principal/pagina_inicial.inc", "w") as f:
        f.write("// Generated by tools/logo/generar_logo.py: the start page with the logo; the\n"
                "// version comes from ui/comun/version.h.\n")
        f.write(cxx_start_page())
    with open("ui/principal/icono.xpm", "w") as f:
        f.write(xpm())
    os.makedirs("packaging/icons", exist_ok=True)
    for size in (32, 48, 128, 256):
        with open("packaging/icons/veritabula-%d.pgm" % size, "w") as f:
            f.write(pgm(size))
