#!/usr/bin/env python3
"""Builds the style's compiled-in resource folder from the manifest.

    build_resources.py MANIFEST OUTDIR QRCFILE

Draws every PNG of the manifest (draw.py, rasterised by rsvg-convert at the
manifest's size), writes the icon file from its PNGs, copies the fonts from
the installed font packages with their licence texts, and writes the .qrc
that lists the whole folder under ":/InstallerStyle/Resources/". A row whose
source is missing or whose picture comes out at another size fails the build.
"""

import concurrent.futures
import os
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw  # noqa: E402

FONT_LICENCES = {
    "BreltStandardMS": "/usr/share/doc/fonts-open-sans/copyright",
    "Roboto": "/usr/share/doc/fonts-roboto-unhinted/copyright",
}
APACHE = "/usr/share/common-licenses/Apache-2.0"


def read_manifest(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 6:
                sys.exit(f"{path}:{number}: expected 6 tab-separated fields")
            name, w, h, kind, drawing, variant = fields
            rows.append((name, int(w), int(h), kind, drawing, variant))
    return rows


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def rasterise(row, outdir, svgdir):
    name, w, h, _, drawing, variant = row
    source = os.path.join(svgdir, name[:-4] + ".svg")
    target = os.path.join(outdir, name)
    os.makedirs(os.path.dirname(source), exist_ok=True)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    text = draw.draw(drawing, w, h, variant, name)
    with open(source, "w", encoding="utf-8") as f:
        f.write(text)
    result = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", target, source],
                            capture_output=True, text=True)
    if result.returncode != 0:
        return f"{name}: rsvg-convert failed: {result.stderr.strip()}"
    if png_size(target) != (w, h):
        return f"{name}: came out at {png_size(target)}, expected {(w, h)}"
    return None


def write_ico(target, sources):
    """An icon file whose entries are the given PNGs (the format allows PNG entries)."""
    images = []
    for path in sources:
        with open(path, "rb") as f:
            data = f.read()
        w, h = png_size(path)
        images.append((w, h, data))
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, blobs = b"", b""
    for w, h, data in images:
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        blobs += data
    with open(target, "wb") as f:
        f.write(header + entries + blobs)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    manifest, outdir, qrc = sys.argv[1:]
    rows = read_manifest(manifest)
    svgdir = os.path.join(os.path.dirname(os.path.abspath(qrc)), "svg")
    names = [r[0] for r in rows]
    if len(set(names)) != len(names):
        sys.exit("manifest lists a name twice")

    pngs = [r for r in rows if r[3] == "png"]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        errors = [e for e in pool.map(lambda r: rasterise(r, outdir, svgdir), pngs) if e]
    if errors:
        sys.exit("\n".join(errors))

    extra = []
    for name, _, _, kind, _, variant in rows:
        target = os.path.join(outdir, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if kind == "ico":
            write_ico(target, [os.path.join(outdir, "Images", p) for p in variant.split(";")])
        elif kind == "ttf":
            if not os.path.isfile(variant):
                sys.exit(f"{name}: font file {variant} is not installed (see scripts/install-deps.sh)")
            shutil.copyfile(variant, target)
    for folder, copyright_file in FONT_LICENCES.items():
        licence = os.path.join("Fonts", folder, "LICENSE.txt")
        os.makedirs(os.path.join(outdir, "Fonts", folder), exist_ok=True)
        with open(os.path.join(outdir, licence), "w", encoding="utf-8") as out:
            for source in (copyright_file, APACHE):
                with open(source, encoding="utf-8") as f:
                    out.write(f.read() + "\n")
        extra.append(licence)

    relative = os.path.relpath(outdir, os.path.dirname(os.path.abspath(qrc)))
    with open(qrc + ".tmp", "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/InstallerStyle/Resources">\n')
        for name in names + extra:
            f.write(f'    <file alias="{name}">{relative}/{name}</file>\n')
        f.write("  </qresource>\n</RCC>\n")
    os.replace(qrc + ".tmp", qrc)


if __name__ == "__main__":
    main()
