#!/usr/bin/env python3
"""Renders every image the installer shows into one contact sheet.

    contact_sheet.py MANIFEST RESOURCEDIR OUTPUT.png

Images drawn as plain labelled tiles (never shown by the installer) and the
spinner sizes other than 24 pixels are left out. Small images are shown at
twice their size on a light checkerboard, so that alpha shows.
"""

import html
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from build_resources import read_manifest  # noqa: E402

COLUMNS = 12
CELL_W, CELL_H = 104, 100


def shown(row):
    name, w, h, kind, drawing, variant = row
    if kind != "png" or drawing == "label":
        return False
    if drawing == "spinner" and not (name.endswith("-24x24.png") or "Loader" in name):
        return False
    return True


def main():
    manifest, resources, output = sys.argv[1:]
    rows = [r for r in read_manifest(manifest) if shown(r)]
    groups = {}
    for row in rows:
        folder = row[0].split("/")[-2]
        groups.setdefault(folder, []).append(row)

    parts = []
    y = 20
    for folder, items in groups.items():
        parts.append(f'<text x="16" y="{y + 18}" font-family="Open Sans" font-size="16" font-weight="600" fill="#333333">{folder}</text>')
        y += 30
        for index, (name, w, h, *_rest) in enumerate(items):
            col, row = index % COLUMNS, index // COLUMNS
            x0, y0 = 16 + col * CELL_W, y + row * CELL_H
            scale = 2 if max(w, h) <= 60 else 1
            fit = min(1.0, (CELL_W - 16) / (w * scale), (CELL_H - 40) / (h * scale))
            sw, sh = w * scale * fit, h * scale * fit
            path = os.path.abspath(os.path.join(resources, name))
            tile = "#4A5A66" if "white" in name.lower() else "url(#checker)"
            parts.append(f'<rect x="{x0 + 4}" y="{y0}" width="{CELL_W - 8}" height="{CELL_H - 30}" fill="{tile}" stroke="#DDDDDD"/>')
            parts.append(f'<image x="{x0 + (CELL_W - sw) / 2}" y="{y0 + (CELL_H - 30 - sh) / 2}" width="{sw}" height="{sh}" '
                         f'preserveAspectRatio="none" style="image-rendering:pixelated" href="file://{html.escape(path)}"/>')
            label = name.rsplit("/", 1)[-1][:-4]
            if len(label) > 20:
                label = label[:8] + "…" + label[-11:]
            for line, text in enumerate((label, f"{w}×{h}")):
                parts.append(f'<text x="{x0 + CELL_W / 2}" y="{y0 + CELL_H - 19 + 9 * line}" font-family="DejaVu Sans" '
                             f'font-size="7.5" text-anchor="middle" fill="#636363">{html.escape(text)}</text>')
        y += ((len(items) + COLUMNS - 1) // COLUMNS) * CELL_H + 10
    width, height = 32 + COLUMNS * CELL_W, y + 10
    defs = ('<pattern id="checker" width="16" height="16" patternUnits="userSpaceOnUse">'
            '<rect width="16" height="16" fill="#FFFFFF"/><rect width="8" height="8" fill="#F0F0F0"/>'
            '<rect x="8" y="8" width="8" height="8" fill="#F0F0F0"/></pattern>')
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<defs>{defs}</defs><rect width="{width}" height="{height}" fill="#FAFAFA"/>{"".join(parts)}</svg>')
    with tempfile.NamedTemporaryFile("w", suffix=".svg", dir=resources, delete=False, encoding="utf-8") as f:
        f.write(text)
        source = f.name
    try:
        subprocess.run(["rsvg-convert", "-o", output, source], check=True)
    finally:
        os.unlink(source)


if __name__ == "__main__":
    main()
