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


class Composer:
    """Pieces of the resource set put together the way the style draws them."""

    def __init__(self, resources, sizes):
        self.resources = resources
        self.sizes = sizes
        self.parts = []

    def href(self, name):
        return "file://" + html.escape(os.path.abspath(os.path.join(self.resources, name)))

    def image(self, name, x, y, w=None, h=None):
        iw, ih = self.sizes[name]
        w, h = w or iw, h or ih
        self.parts.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="none" href="{self.href(name)}"/>')

    def nine_slice(self, name, x, y, w, h, margins):
        """Corners keep their size, edges stretch one way, the centre both."""
        W, H = self.sizes[name]
        l, t, r, b = margins
        cols = [(0, l, x, l), (l, W - l - r, x + l, w - l - r), (W - r, r, x + w - r, r)]
        rows = [(0, t, y, t), (t, H - t - b, y + t, h - t - b), (H - b, b, y + h - b, b)]
        for sx, sw, tx, tw in cols:
            for sy, sh, ty, th in rows:
                if sw > 0 and sh > 0 and tw > 0 and th > 0:
                    self.parts.append(
                        f'<svg x="{tx}" y="{ty}" width="{tw}" height="{th}" viewBox="{sx} {sy} {sw} {sh}" '
                        f'preserveAspectRatio="none"><image width="{W}" height="{H}" href="{self.href(name)}"/></svg>')

    def text(self, x, y, text, size=11, colour="#333333", weight="normal", family="Open Sans", anchor="start"):
        self.parts.append(f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
                          f'fill="{colour}" text-anchor="{anchor}">{html.escape(text)}</text>')

    def button(self, kind, state, x, y, w, h, label, colour):
        self.nine_slice(f"Images/GradientButton/{kind}_{state}.png", x, y, w, h, (6, 6, 6, 6))
        self.text(x + w / 2, y + h / 2 + 4, label, 11, colour, "600", anchor="middle")


def compose(resources, sizes, top):
    """A main window, a dialog, a menu and a tool tip built from the pieces."""
    c = Composer(resources, sizes)
    c.text(16, top + 18, "Put together", 16, weight="600")
    y0 = top + 40
    # Main window: shadow, title strip, brand stripe, body, button strip.
    x, y, w, h = 34, y0 + 10, 553, 382
    c.nine_slice("Images/MainWindow/mainframe-shadow.png", x - 18, y - 10, w + 36, h + 42, (18, 10, 18, 32))
    # The caption: the strip's pieces at their own height, their last row
    # carried on down to the caption's height (the font's height + 8).
    strip, th = sizes["Images/MainWindow/mainframeTopM.png"][1], 27
    for name, px, pw in (("L", x, 8), ("M", x + 8, w - 16), ("R", x + w - 8, 8)):
        c.image(f"Images/MainWindow/mainframeTop{name}.png", px, y, pw, strip)
        c.parts.append(f'<svg x="{px}" y="{y + strip}" width="{pw}" height="{th - strip}" viewBox="0 {strip - 1} {8} 1" '
                       f'preserveAspectRatio="none"><image href="{c.href(f"Images/MainWindow/mainframeTop{name}.png")}" '
                       f'width="8" height="{strip}"/></svg>')
    c.image("Images/MainWindow/titleBarIcon.png", x + 8, y + 6)
    c.text(x + 30, y + 18, "Installer", 12, "#333333", "600")
    for i, (button, state) in enumerate((("Minimize", "NORMAL"), ("Maximize", "MOUSEOVER"), ("Close", "NORMAL"))):
        c.image(f"Images/MainWindow/CaptionButton-{button}_{state}.png", x + w - 100 + i * 31, y + 2)
    c.image("Images/Bridge/BrandStripe.png", x, y + th, w, 4)
    c.parts.append(f'<rect x="{x}" y="{y + th + 4}" width="{w}" height="{h - th - 4 - 48}" fill="#FFFFFF"/>')
    c.parts.append(f'<rect x="{x}" y="{y + th + 4}" width="1" height="{h - th - 52}" fill="#BBBCBA"/>'
                   f'<rect x="{x + w - 1}" y="{y + th + 4}" width="1" height="{h - th - 52}" fill="#BBBCBA"/>')
    c.image("Images/MainWindow/mainframeBottomL.png", x, y + h - 48)
    c.image("Images/MainWindow/mainframeBottomM.png", x + 8, y + h - 48, w - 16, 48)
    c.image("Images/MainWindow/mainframeBottomR.png", x + w - 8, y + h - 48)
    c.text(x + 24, y + 80, "Installing Brelt Dorod", 18, "#0066AA", "600")
    c.text(x + 24, y + 104, "Please wait while the packages are installed.", 11, "#636363")
    c.image("InstallerImages/Icon_info.png", x + w - 96, y + 62)
    # The bar at 60 %: the fill up to its cap, the cap as its leading end.
    c.nine_slice("Images/ProgressBar/ProgressBarV2_bg.png", x + 24, y + 140, 380, 15, (6, 0, 6, 0))
    c.parts.append(f'<svg x="{x + 24}" y="{y + 140}" width="228" height="15" viewBox="0 0 228 15">')
    c.nine_slice("Images/ProgressBar/ProgressBarV2_fill.png", 0, 0, 380, 15, (6, 0, 6, 0))
    c.nine_slice("Images/ProgressBar/ProgressBarV2_hilight.png", 0, 0, 380, 15, (6, 0, 6, 0))
    c.parts.append('</svg>')
    c.image("Images/ProgressBar/ProgressBarV2_fillcap.png", x + 252, y + 140)
    c.image("InstallerImages/ProgressPageSplitter.png", x + 24, y + 170)
    c.image("Images/CheckBox/Checkbox_ON_NORMAL.png", x + 24, y + 190)
    c.text(x + 48, y + 203, "Start Brelt Dorod when the installation has finished")
    c.image("Images/CheckBox/Checkbox_OFF_MOUSEOVER.png", x + 24, y + 216)
    c.text(x + 48, y + 229, "Send anonymous usage statistics")
    c.image("Images/RadioButton/Radiobutton_ON_NORMAL.png", x + 24, y + 248)
    c.text(x + 48, y + 261, "Restart now")
    c.image("Images/RadioButton/Radiobutton_OFF_NORMAL.png", x + 160, y + 248)
    c.text(x + 184, y + 261, "Restart later")
    c.nine_slice("Images/ComboBox/ComboBox_NORMAL.png", x + 24, y + 280, 200, 24, (12, 0, 25, 0))
    c.text(x + 34, y + 296, "English (United Kingdom)")
    c.image("Images/SecondaryButton/Arrow/ArrowRight_normal.png", x + 250, y + 286)
    c.text(x + 262, y + 296, "Privacy details", 11, "#0099BB")
    # A scroll bar at the body's right edge.
    sx, sy, sh = x + w - 16, y + 44, h - 92
    c.image("Images/ScrollBar/Common/Scrollbar-Vertical-ButtonUp_NORMAL.png", sx, sy)
    c.image("Images/ScrollBar/Common/Scrollbar-Vertical-BaseMiddle_NORMAL.png", sx, sy + 15, 15, sh - 30)
    c.image("Images/ScrollBar/Common/Scrollbar-Vertical-ButtonDown_NORMAL.png", sx, sy + sh - 15)
    c.image("Images/ScrollBar/Common/Scrollbar-Vertical-BarUpper_NORMAL.png", sx, sy + 30)
    c.image("Images/ScrollBar/Common/Scrollbar-Vertical-BarMiddle_NORMAL.png", sx, sy + 40, 15, 60)
    c.image("Images/ScrollBar/Common/Scrollbar-Vertical-BarBottom_NORMAL.png", sx, sy + 100)
    c.button("Black", "NORMAL", x + w - 200, y + h - 38, 86, 28, "Back", "#FFFFFF")
    c.button("Selected", "MOUSEOVER", x + w - 104, y + h - 38, 86, 28, "Next", "#FFFFFF")
    c.button("White", "NORMAL", x + 18, y + h - 38, 86, 28, "Cancel", "#333333")

    # A dialog with its shadow, frame and buttons.
    x, y, w, h = 650, y0 + 20, 340, 190
    c.nine_slice("Images/Dialog/DialogShadow.png", x - 18, y - 18, w + 36, h + 36, (18, 18, 18, 18))
    # The caption row is drawn one pixel wider on each side than the dialog.
    ut, bt = sizes["Images/Dialog/Dialog_UpperM.png"][1], sizes["Images/Dialog/Dialog_BottomM.png"][1]
    c.parts.append(f'<svg x="{x}" y="{y}" width="{w}" height="{ut}" viewBox="1 0 {w} {ut}">')
    c.image("Images/Dialog/Dialog_UpperL.png", 0, 0)
    c.image("Images/Dialog/Dialog_UpperM.png", 12, 0, w + 2 - 24, ut)
    c.image("Images/Dialog/Dialog_UpperR.png", w + 2 - 12, 0)
    c.parts.append('</svg>')
    c.image("Images/Dialog/Dialog_MiddleL.png", x, y + ut, 12, h - ut - bt)
    c.image("Images/Dialog/Dialog_Middle.png", x + 12, y + ut, w - 24, h - ut - bt)
    c.image("Images/Dialog/Dialog_MiddleR.png", x + w - 12, y + ut, 12, h - ut - bt)
    c.image("Images/Dialog/Dialog_BottomL.png", x, y + h - bt)
    c.image("Images/Dialog/Dialog_BottomM.png", x + 12, y + h - bt, w - 24, bt)
    c.image("Images/Dialog/Dialog_BottomR.png", x + w - 12, y + h - bt)
    # The dialog draws its body's edge itself.
    c.parts.append(f'<rect x="{x}" y="{y + ut}" width="1" height="{h - ut - bt}" fill="#BBBCBA"/>'
                   f'<rect x="{x + w - 1}" y="{y + ut}" width="1" height="{h - ut - bt}" fill="#BBBCBA"/>')
    c.text(x + 18, y + 22, "Restart required", 14, "#0066AA", "600")
    c.image("Buttons/BUTTON-CloseNORMAL.png".join(["Images/", ""]), x + w - 30, y + 9)
    c.image("Images/CommonIcons/ICON_Warning_NORMAL.png", x + 18, y + 56)
    c.text(x + 44, y + 68, "Windows must restart to finish the installation.")
    c.text(x + 44, y + 86, "Save your work before you go on.", 11, "#838383")
    c.button("White", "NORMAL", x + w - 196, y + h - 46, 86, 28, "Later", "#333333")
    c.button("Selected", "NORMAL", x + w - 102, y + h - 46, 86, 28, "Restart", "#FFFFFF")

    # A menu with a highlighted row and a sub-menu arrow, and a tool tip.
    x, y, w, h = 650, y0 + 270, 180, 100
    c.nine_slice("Images/Menu/menu.png", x - 18, y - 10, w + 36, h + 42, (18, 10, 18, 32))
    c.nine_slice("Images/Menu/menu_highlight.png", x + 3, y + 30, w - 6, 24, (4, 4, 4, 4))
    for i, label in enumerate(("Repair", "Uninstall", "Language", "About")):
        c.text(x + 14, y + 20 + i * 24, label, 11, "#333333")
    c.image("Images/Menu/arrow_to_right_selected.png", x + w - 18, y + 36)
    c.image("Images/Menu/arrow_to_right_normal.png", x + w - 18, y + 60)
    x, y = 870, y0 + 280
    c.nine_slice("Images/ToolTip/ToolTip.png", x, y, 150, 40, (9, 5, 8, 11))
    c.text(x + 12, y + 21, "Installs the cable driver", 10, "#333333")
    x, y = 870, y0 + 340
    c.image("InstallerImages/splash_without_version.png", x, y)
    c.image("Images/WaitAnimation/SpinnerWhite3-24x24.png", x + 153, y + 108)
    return c.parts, y0 + 500


def main():
    manifest, resources, output = sys.argv[1:]
    every = read_manifest(manifest)
    sizes = {r[0]: (r[1], r[2]) for r in every}
    rows = [r for r in every if shown(r)]
    groups = {}
    for row in rows:
        folder = row[0].split("/")[-2]
        groups.setdefault(folder, []).append(row)

    parts, y = compose(resources, sizes, 10)
    for folder, items in groups.items():
        parts.append(f'<text x="16" y="{y + 18}" font-family="Open Sans" font-size="16" font-weight="600" fill="#333333">{folder}</text>')
        y += 30
        for index, (name, w, h, _kind, drawing, _variant) in enumerate(items):
            col, row = index % COLUMNS, index // COLUMNS
            x0, y0 = 16 + col * CELL_W, y + row * CELL_H
            scale = 2 if max(w, h) <= 60 else 1
            fit = min(1.0, (CELL_W - 16) / (w * scale), (CELL_H - 40) / (h * scale))
            sw, sh = w * scale * fit, h * scale * fit
            path = os.path.abspath(os.path.join(resources, name))
            # White pictures (white glyphs and spinners) on a dark tile.
            tile = "#4A5A66" if "white" in name.lower() and drawing != "gradient" else "url(#checker)"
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
