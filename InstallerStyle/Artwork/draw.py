"""The style's drawings: one function per kind of image, each returning SVG.

Every image of the manifest names one of these functions and a variant; the
build turns the SVG into a PNG of the manifest's size with rsvg-convert. All
colours come from the style's colour table (PALETTE), so one edit here
changes the look everywhere.
"""

import math

# Rows of the style's colour table that the artwork uses.
PALETTE = {
    "white": "#FFFFFF",       # 0
    "panel": "#EAEAEA",       # 2
    "line": "#BBBCBA",        # 3
    "ink": "#636363",         # 4
    "header": "#0066AA",      # 5
    "field": "#EEEEEE",       # 7
    "accent": "#0099BB",      # 8
    "accentLight": "#4CB7CF",  # 9
    "alternate": "#F8F8F8",   # 11
    "grey": "#9C9C9C",        # 12
    "highlight": "#AADDFF",   # 13
    "warning": "#FFEE11",     # 14
    "alert": "#BB0088",       # 16
    "separator": "#DDDDDD",   # 18
    "back": "#F7F7F7",        # 24
    "hint": "#838383",        # 25
    "text": "#333333",        # 26
    "disabled": "#CCCCCC",    # 27
    "muted": "#A7A7A7",       # 28
}
P = PALETTE


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


def vgrad(gid, top, bottom, top_opacity=1, bottom_opacity=1):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}" stop-opacity="{top_opacity}"/>'
            f'<stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_opacity}"/></linearGradient>')


def state_ink(state):
    """Glyph colour of an icon state."""
    s = state.upper()
    if s in ("MOUSEOVER", "HOVER"):
        return P["accent"]
    if s in ("PRESSED", "DOWN", "SELECTED"):
        return P["header"]
    if s == "DISABLED":
        return P["disabled"]
    return P["ink"]


# ---------------------------------------------------------------- placeholders

def label(w, h, variant, name):
    """An image the installer loads but never shows: a calm tile with its name."""
    short = name.rsplit("/", 1)[-1].rsplit(".", 1)[0]
    body = (f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="{min(3, w / 4, h / 4)}" '
            f'fill="{P["field"]}" stroke="{P["line"]}"/>')
    if w >= 6 and h >= 6:
        body += f'<rect x="{w * 0.25}" y="{h * 0.25}" width="{w * 0.5}" height="{max(1, h * 0.12)}" fill="{P["accentLight"]}"/>'
    if w >= 40 and h >= 14:
        size = min(h * 0.32, 11, (w - 4) / max(1, len(short)) * 1.7)
        body += (f'<text x="{w / 2}" y="{h * 0.72}" font-family="DejaVu Sans" font-size="{size:.1f}" '
                 f'text-anchor="middle" fill="{P["hint"]}">{short}</text>')
    return svg(w, h, body)


# ---------------------------------------------------------------- glyphs

def _glyph_path(symbol, c, s):
    """A 16-unit glyph drawn with stroke colour c; s is the stroke width."""
    stroke = f'fill="none" stroke="{c}" stroke-width="{s}" stroke-linecap="round" stroke-linejoin="round"'
    if symbol in ("Close", "Delete"):
        ring = f'<circle cx="8" cy="8" r="6.5" {stroke}/>' if symbol == "Delete" else ""
        return ring + f'<path d="M5 5 L11 11 M11 5 L5 11" {stroke}/>'
    if symbol in ("Info", "General"):
        return (f'<circle cx="8" cy="8" r="6.5" {stroke}/><path d="M8 7.2 V11.5" {stroke}/>'
                f'<circle cx="8" cy="4.8" r="1" fill="{c}"/>')
    if symbol == "Help":
        return (f'<circle cx="8" cy="8" r="6.5" {stroke}/><path d="M6 6.3 A2 2 0 1 1 8 8.3 V9.2" {stroke}/>'
                f'<circle cx="8" cy="11.6" r="0.9" fill="{c}"/>')
    if symbol == "Play":
        return f'<path d="M5 3.5 L12.5 8 L5 12.5 Z" fill="{c}"/>'
    if symbol == "CreateMessage":
        return f'<rect x="2" y="4" width="12" height="8.5" rx="1" {stroke}/><path d="M2.5 4.5 L8 8.8 L13.5 4.5" {stroke}/>'
    if symbol.startswith("Expand_Add"):
        return f'<path d="M8 3 V13 M3 8 H13" {stroke}/>'
    if symbol.startswith("Collapse"):
        return f'<path d="M3 8 H13" {stroke}/>'
    if symbol == "Maximize":
        return f'<rect x="3.5" y="3.5" width="9" height="9" rx="1" {stroke}/>'
    if symbol == "Save":
        return (f'<path d="M3 2.5 H11 L13.5 5 V13.5 H2.5 V2.5 Z" {stroke}/>'
                f'<rect x="5" y="9" width="6" height="4.5" {stroke}/>')
    if symbol == "Ok":
        return f'<path d="M3 8.5 L6.5 12 L13 4.5" {stroke}/>'
    if symbol == "Trash":
        return (f'<path d="M3 4.5 H13 M6.5 4.5 V3 H9.5 V4.5 M4.5 4.5 L5.2 13.5 H10.8 L11.5 4.5" {stroke}/>'
                f'<path d="M7 7 V11 M9 7 V11" {stroke}/>')
    if symbol == "Filter":
        return f'<path d="M2.5 3.5 H13.5 L9.5 8.5 V13 L6.5 11.5 V8.5 Z" {stroke}/>'
    if symbol == "Warning":
        return (f'<path d="M8 2.5 L14 13.5 H2 Z" {stroke}/><path d="M8 6.5 V9.5" {stroke}/>'
                f'<circle cx="8" cy="11.6" r="0.8" fill="{c}"/>')
    if symbol == "Calendar":
        return f'<rect x="2.5" y="3.5" width="11" height="10" rx="1" {stroke}/><path d="M2.5 6.5 H13.5 M5.5 2 V4.5 M10.5 2 V4.5" {stroke}/>'
    if symbol == "Bookmark":
        return f'<path d="M4.5 2.5 H11.5 V13.5 L8 10.5 L4.5 13.5 Z" {stroke}/>'
    if symbol == "Notes":
        return f'<rect x="3.5" y="2.5" width="9" height="11" rx="1" {stroke}/><path d="M5.5 6 H10.5 M5.5 8.5 H10.5 M5.5 11 H8.5" {stroke}/>'
    if symbol == "Internet":
        return (f'<circle cx="8" cy="8" r="6" {stroke}/><ellipse cx="8" cy="8" rx="2.6" ry="6" {stroke}/>'
                f'<path d="M2 8 H14" {stroke}/>')
    if symbol == "Device":
        return f'<rect x="4.5" y="1.5" width="7" height="13" rx="1.5" {stroke}/><path d="M7 12 H9" {stroke}/>'
    if symbol == "Sync":
        return (f'<path d="M12.5 6.5 A5 5 0 0 0 3.5 6.5 M3.5 9.5 A5 5 0 0 0 12.5 9.5" {stroke}/>'
                f'<path d="M12.5 3.5 V6.5 H9.5 M3.5 12.5 V9.5 H6.5" {stroke}/>')
    if symbol == "Error":
        return f'<circle cx="8" cy="8" r="6.5" {stroke}/><path d="M8 4.5 V9" {stroke}/><circle cx="8" cy="11.5" r="0.9" fill="{c}"/>'
    if symbol == "Link":
        return (f'<path d="M7 9 L9 7" {stroke}/><path d="M6.5 6 L8.5 4 A2.1 2.1 0 0 1 12 7.5 L10 9.5" {stroke}/>'
                f'<path d="M9.5 10 L7.5 12 A2.1 2.1 0 0 1 4 8.5 L6 6.5" {stroke}/>')
    return f'<circle cx="8" cy="8" r="6" {stroke}/>'


def glyph(w, h, variant, name):
    symbol, state = variant.split(".")
    c = "#FFFFFF" if symbol.endswith("White") else state_ink(state)
    if symbol.endswith("White") and state.upper() != "NORMAL":
        c = P["highlight"]
    body = f'<g transform="scale({w / 16} {h / 16})">{_glyph_path(symbol, c, 1.4)}</g>'
    return svg(w, h, body)


def pageicon(w, h, variant, name):
    """The installer's page icons: a soft disc with a clear symbol."""
    if variant == "Icon_Note16x16_warning":
        body = (f'<path d="M8 1.5 L15 14.5 H1 Z" fill="{P["warning"]}" stroke="#B8A800" stroke-linejoin="round"/>'
                f'<path d="M8 6 V10" stroke="{P["text"]}" stroke-width="1.6" stroke-linecap="round"/>'
                f'<circle cx="8" cy="12.3" r="0.9" fill="{P["text"]}"/>')
        return svg(w, h, body)
    if variant == "Icon_IxoPlayer61x53":
        defs = vgrad("scr", P["accentLight"], P["header"])
        body = (f'<rect x="3" y="3" width="55" height="38" rx="5" fill="url(#scr)"/>'
                f'<rect x="3.5" y="3.5" width="54" height="37" rx="4.5" fill="none" stroke="#FFFFFF" stroke-opacity="0.35"/>'
                f'<path d="M25 13 L39 22 L25 31 Z" fill="#FFFFFF"/>'
                f'<rect x="20" y="44" width="21" height="4" rx="2" fill="{P["line"]}"/>')
        return svg(w, h, body, defs)
    colours = {"Icon_info": (P["accentLight"], P["accent"]), "Icon_Repair": (P["accentLight"], P["header"]),
               "Icon_Uninstall": ("#B5B6B4", P["ink"]), "Icon_OK": (P["accentLight"], P["accent"]),
               "Icon_Failed": ("#D84DB0", P["alert"])}
    top, bottom = colours[variant]
    defs = vgrad("disc", top, bottom)
    white = 'fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"'
    symbols = {
        "Icon_info": f'<path d="M32 28 V46" {white}/><circle cx="32" cy="19" r="3.4" fill="#FFFFFF"/>',
        "Icon_OK": f'<path d="M19 33 L28 42 L45 23" {white}/>',
        "Icon_Failed": f'<path d="M22 22 L42 42 M42 22 L22 42" {white}/>',
        "Icon_Uninstall": f'<path d="M20 32 H44" {white}/>',
        "Icon_Repair": (f'<circle cx="32" cy="32" r="9" {white}/>'
                        + "".join(f'<path d="M{32 + 13 * math.cos(a):.2f} {32 + 13 * math.sin(a):.2f} '
                                  f'L{32 + 17 * math.cos(a):.2f} {32 + 17 * math.sin(a):.2f}" {white}/>'
                                  for a in [k * math.pi / 4 for k in range(8)])),
    }
    if w == h:
        # A square picture: the disc fills it.
        place = f"scale({w / 64})"
    else:
        # 61 x 53 on the maintenance page, which lays an 80 x 7 shadow at
        # row 42 below it: a disc 44 across that ends at row 45, so the
        # shadow shows on both sides and below.
        k = 44 / 58
        place = f"translate({w / 2 - 32 * k:.3f} {23.5 - 32 * k:.3f}) scale({k:.4f})"
    body = (f'<g transform="{place}">'
            f'<circle cx="32" cy="32" r="29" fill="url(#disc)"/>'
            f'<circle cx="32" cy="32" r="28.5" fill="none" stroke="#FFFFFF" stroke-opacity="0.3"/>'
            f'{symbols[variant]}</g>')
    return svg(w, h, body, defs)


def iconshadow(w, h, variant, name):
    defs = ('<radialGradient id="s" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#000" stop-opacity="0.28"/>'
            '<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient>')
    return svg(w, h, f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#s)"/>', defs)


def splitter(w, h, variant, name):
    # A vertical rule between the columns of a page, fading out at both ends.
    x = w // 2
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{P["line"]}" stop-opacity="0"/>'
            f'<stop offset="0.15" stop-color="{P["line"]}"/><stop offset="0.85" stop-color="{P["line"]}"/>'
            f'<stop offset="1" stop-color="{P["line"]}" stop-opacity="0"/></linearGradient>')
    return svg(w, h, f'<rect x="{x - 1}" width="1" height="{h}" fill="url(#g)"/>'
                     f'<rect x="{x}" width="1" height="{h}" fill="#FFFFFF"/>', defs)


def splash(w, h, variant, name):
    defs = (vgrad("bg", P["accent"], P["header"])
            + '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="3"/></filter>')
    body = (f'<rect x="6" y="8" width="{w - 12}" height="{h - 12}" rx="10" fill="#000" opacity="0.25" filter="url(#soft)"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 10}" rx="10" fill="url(#bg)"/>'
            f'<circle cx="{w - 40}" cy="26" r="44" fill="#FFFFFF" opacity="0.07"/>'
            f'<circle cx="30" cy="{h - 20}" r="36" fill="#FFFFFF" opacity="0.05"/>'
            f'<g transform="translate(22 28)">{_mark(34)}</g>'
            f'<text x="22" y="90" font-family="Open Sans" font-size="19" font-weight="600" fill="#FFFFFF">Brelt Dorod</text>'
            f'<text x="22" y="108" font-family="Open Sans" font-size="10" fill="#FFFFFF" fill-opacity="0.8">Installer</text>')
    return svg(w, h, body, defs)


def _mark(size, colour="#FFFFFF"):
    """The product mark: a rounded phone outline with a down arrow."""
    k = size / 32
    return (f'<g transform="scale({k})" fill="none" stroke="{colour}" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round">'
            f'<rect x="7" y="2" width="18" height="28" rx="4"/><path d="M16 8 V19 M11.5 14.5 L16 19 L20.5 14.5"/>'
            f'<path d="M13 25 H19"/></g>')


def appicon(w, h, variant, name):
    defs = vgrad("bg", P["accentLight"], P["header"])
    r = max(2, w * 0.2)
    inner = _mark(w * 0.8)
    return svg(w, h, f'<rect width="{w}" height="{h}" rx="{r}" fill="url(#bg)"/>'
                     f'<g transform="translate({w * 0.1} {h * 0.1})">{inner}</g>', defs)


def brandstripe(w, h, variant, name):
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{P["accentLight"]}"/>'
            f'<stop offset="1" stop-color="{P["header"]}"/></linearGradient>')
    return svg(w, h, f'<rect width="{w}" height="{h}" fill="url(#g)"/>', defs)


def makkara(w, h, variant, name):
    defs = vgrad("g", P["line"], P["line"], 0, 1)
    return svg(w, h, f'<rect x="1" width="1" height="{h}" fill="url(#g)"/>', defs)


def resizehandle(w, h, variant, name):
    dots = "".join(f'<rect x="{w - 3 - 3 * i}" y="{h - 3 - 3 * j}" width="2" height="2" fill="{P["muted"]}"/>'
                   for i in range(3) for j in range(3) if i + j < 3)
    return svg(w, h, dots)


# ---------------------------------------------------------------- window and dialog frames

# The window masks of the main window and of dialogs leave out these many
# pixels at each end of their first (and last) rows: the frame pieces draw
# their corners on exactly that staircase, so no pixel of the art is cut off
# and no pixel of the window shows beside it.
MASK_INSETS = (5, 3, 2, 1, 1)


def cornered(w, h, fill, line, corners, shift=0, top_line=True):
    """An opaque piece of the window frame whose corners follow the mask.

    corners: "TL", "TR", "BL" or "BR" for the corners the piece holds;
    shift: columns the piece is drawn wider than the window on its outer
    side (the dialog's caption row); fill: a colour or a paint server."""
    insets = list(MASK_INSETS)
    body = []
    # The fill: every row from its inset on.
    for y in range(h):
        left = right = 0
        for c in corners:
            row = y if c[0] == "T" else h - 1 - y
            inset = insets[row] if row < len(insets) else 0
            if c[1] == "L":
                left = inset
            else:
                right = inset
        x0 = left + (shift if "L" in "".join(c[1] for c in corners) else 0)
        x1 = w - right - (shift if "R" in "".join(c[1] for c in corners) else 0)
        body.append(f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="1" fill="{fill}"/>')
    # The edge: the outermost pixel of every row of a corner, and the steps
    # between rows, so the line runs unbroken round the staircase.
    for c in corners:
        for y in range(h):
            row = y if c[0] == "T" else h - 1 - y
            inset = insets[row] if row < len(insets) else 0
            previous = insets[row - 1] if 0 < row <= len(insets) else inset
            if row == 0:
                span = (inset, w)  # the top (or bottom) line itself
            else:
                span = (inset, max(inset + 1, previous))
            a, b = span
            if c[1] == "L":
                x0, x1 = a + shift, b + shift
            else:
                x0, x1 = w - b - shift, w - a - shift
            x0, x1 = max(0, x0), min(w, x1)
            if row == 0 and not top_line:
                continue
            if row == 0:
                x0, x1 = (a + shift, w) if c[1] == "L" else (0, w - a - shift)
            body.append(f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="1" fill="{line}"/>')
    return "".join(body)


def mainframe(w, h, variant, name):
    """The main window's top (title) and bottom (button bar) strips, three pieces each,
    and the standard window's bottom strip."""
    part = variant
    line = P["line"]
    if part.startswith("Top"):
        defs = (f'<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{h}">'
                f'<stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="{P["back"]}"/></linearGradient>')
        if part == "TopM":
            return svg(w, h, f'<rect width="{w}" height="{h}" fill="url(#g)"/><rect width="{w}" height="1" fill="{line}"/>', defs)
        return svg(w, h, cornered(w, h, "url(#g)", line, ["TL" if part == "TopL" else "TR"]), defs)
    if part == "StandardBottom":
        # The standard window's bottom edge in one picture: the window's white
        # with its side lines turning into round corners (the window draws
        # its side lines down to 11 pixels above its bottom).
        r = 10
        shape = f"M0 0 H{w} V{h - r} A{r} {r} 0 0 1 {w - r} {h} H{r} A{r} {r} 0 0 1 0 {h - r} Z"
        edge = (f"M0.5 0 V{h - r} A{r - 0.5} {r - 0.5} 0 0 0 {r} {h - 0.5} H{w - r} "
                f"A{r - 0.5} {r - 0.5} 0 0 0 {w - 0.5} {h - r} V0")
        return svg(w, h, f'<path d="{shape}" fill="{P["white"]}"/><path d="{edge}" fill="none" stroke="{P["line"]}"/>')
    fill = P["back"]
    top = f'<rect width="{w}" height="1" fill="{P["separator"]}"/>'
    if part == "BottomM":
        return svg(w, h, f'<rect width="{w}" height="{h}" fill="{fill}"/>{top}<rect y="{h - 1}" width="{w}" height="1" fill="{line}"/>')
    return svg(w, h, cornered(w, h, fill, line, ["BL" if part == "BottomL" else "BR"]) + top)


def dialogframe(w, h, variant, name):
    """The dialog frame: caption row, body sides and button row, three pieces each.

    The corners follow the dialog's mask, the main window's (the installer's
    button row is drawn with the same pieces). The caption and button rows
    carry the frame's edge in their outer column; the body pieces stay plain
    white, because the content frame that draws them stands 40 pixels inside
    the dialog, where lines would cut through the content (the dialog draws
    its body's edge itself)."""
    line = P["line"]
    row, col = variant[:-1] if variant[-1] in "LMR" and variant != "Middle" else variant, variant[-1]
    if variant == "Middle":
        row, col = "Middle", "M"
    if row == "Upper":
        # The caption row is drawn one pixel wider on each side than the
        # title bar: its corner sits one column in. Its top is an accent band.
        accent = P["accent"]
        if col == "M":
            return svg(w, h, f'<rect width="{w}" height="{h}" fill="#FFFFFF"/><rect width="{w}" height="3" fill="{accent}"/>')
        corner = "TL" if col == "L" else "TR"
        band = "".join(cornered(w, 3, accent, accent, [corner], shift=1).split("</rect>"))
        return svg(w, h, cornered(w, h, "#FFFFFF", line, [corner], shift=1) + band)
    if row == "Middle":
        return svg(w, h, f'<rect width="{w}" height="{h}" fill="#FFFFFF"/>')
    top = f'<rect width="{w}" height="1" fill="{P["separator"]}"/>'
    if col == "M":
        return svg(w, h, f'<rect width="{w}" height="{h}" fill="{P["back"]}"/>{top}'
                         f'<rect y="{h - 1}" width="{w}" height="1" fill="{line}"/>')
    return svg(w, h, cornered(w, h, P["back"], line, ["BL" if col == "L" else "BR"]) + top)


SHADOW_MARGINS = {"main": (18, 10, 18, 32), "dialog": (18, 18, 18, 18), "list": (7, 6, 7, 11)}


def shadow(w, h, variant, name):
    """A soft drop shadow around a clear centre; the margins are the nine-slice borders."""
    l, t, r, b = SHADOW_MARGINS[variant]
    # The window's own rectangle inside the shadow image.
    x0, y0, x1, y1 = l, t, w - r, h - b
    # The blur reaches just inside the image's border.
    blur = max(1.5, min(l, r, b) / 2.8)
    drop = min(3, max(1, (b - t) / 6))
    opacity = 0.5 if variant != "list" else 0.3
    defs = (f'<filter id="f" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}"><feGaussianBlur stdDeviation="{blur:.2f}"/></filter>'
            f'<mask id="m" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}"><rect width="{w}" height="{h}" fill="#fff"/>'
            f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#000"/></mask>')
    body = (f'<g mask="url(#m)"><rect x="{x0}" y="{y0 + drop}" width="{x1 - x0}" height="{y1 - y0}" rx="3" '
            f'fill="#000" opacity="{opacity}" filter="url(#f)"/></g>')
    return svg(w, h, body, defs)


def menu(w, h, variant, name):
    if variant == "bg":
        # The menu's frame: its outermost ring is all the menu shows of it.
        return svg(w, h, f'<rect width="{w}" height="{h}" fill="{P["line"]}"/>'
                         f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" fill="#FFFFFF"/>')
    if variant == "highlight":
        return svg(w, h, f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="3" fill="{P["highlight"]}" fill-opacity="0.55"/>'
                         f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="2.5" fill="none" stroke="{P["accentLight"]}" stroke-opacity="0.6"/>')
    # The menu's frame and shadow in one image (margins 18, 10, 18, 32).
    l, t, r, b = 18, 10, 18, 32
    defs = '<filter id="f" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="5"/></filter>'
    body = (f'<rect x="{l}" y="{t + 3}" width="{w - l - r}" height="{h - t - b}" rx="3" fill="#000" opacity="0.32" filter="url(#f)"/>'
            f'<rect x="{l - 0.5}" y="{t - 0.5}" width="{w - l - r + 1}" height="{h - t - b + 1}" rx="3" fill="#FFFFFF" stroke="{P["line"]}"/>')
    return svg(w, h, body, defs)


def menuarrow(w, h, variant, name):
    direction, state = variant.split(".")
    c = {"normal": P["ink"], "selected": P["header"], "disabled": P["disabled"]}[state]
    if direction == "right":
        d = f"M{w * 0.3} {h * 0.2} L{w * 0.7} {h * 0.5} L{w * 0.3} {h * 0.8}"
    elif direction == "left":
        d = f"M{w * 0.7} {h * 0.2} L{w * 0.3} {h * 0.5} L{w * 0.7} {h * 0.8}"
    else:
        d = f"M{w * 0.15} {h * 0.2} L{w * 0.5} {h * 0.8} L{w * 0.85} {h * 0.2}"
    return svg(w, h, f'<path d="{d}" fill="none" stroke="{c}" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>')


def caption(w, h, variant, name):
    """Title-bar buttons: a quiet glyph, a light plate on hover, the alert colour for close."""
    button, state = variant.split(".")
    s = state.upper()
    hover = s == "MOUSEOVER"
    pressed = s in ("DOWN", "PRESSED")
    plate = ""
    ink = P["ink"]
    if button == "Close" and (hover or pressed):
        plate = f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="4" fill="{P["alert"]}" fill-opacity="{0.85 if hover else 1}"/>'
        ink = "#FFFFFF"
    elif hover or pressed:
        plate = f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="4" fill="{P["panel"] if hover else P["separator"]}"/>'
        ink = P["text"]
    cx, cy = w / 2, h / 2
    st = f'fill="none" stroke="{ink}" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"'
    if button == "Close":
        g = f'<path d="M{cx - 4} {cy - 4} L{cx + 4} {cy + 4} M{cx + 4} {cy - 4} L{cx - 4} {cy + 4}" {st}/>'
    elif button == "Minimize":
        g = f'<path d="M{cx - 5} {cy + 0.5} H{cx + 5}" {st}/>'
    elif button == "Maximize":
        g = f'<rect x="{cx - 4.5}" y="{cy - 4.5}" width="9" height="9" rx="1" {st}/>'
    else:
        g = (f'<rect x="{cx - 4.5}" y="{cy - 2.5}" width="7" height="7" rx="1" {st}/>'
             f'<path d="M{cx - 2.5} {cy - 2.5} V{cy - 4.5} H{cx + 4.5} V{cy + 2.5} H{cx + 2.5}" {st}/>')
    return svg(w, h, plate + g)


# ---------------------------------------------------------------- buttons and fields

GRADIENTS = {
    # kind: (top, bottom, border, label colour)
    "Black": ("#8A8A8A", "#434343", "#3A3A3A"),
    "White": ("#FFFFFF", "#E1E1E1", "#BBBCBA"),
    "Selected": (P["accentLight"], P["accent"], "#00809C"),
    "Toolbar": ("#FFFFFF", "#EDEDED", "#CFCFCF"),
    "Download": (P["accentLight"], P["accent"], "#00809C"),
}


def gradient(w, h, variant, name):
    kind, state = variant.split(".")
    top, bottom, border = GRADIENTS[kind]
    opacity = 1.0
    if state == "PRESSED":
        top, bottom = bottom, top
    elif state == "MOUSEOVER":
        if kind in ("White", "Toolbar"):
            border = P["accent"]
        else:
            top = "#A0A0A0" if kind == "Black" else "#6FC6DA"
    elif state == "DISABLED":
        opacity = 0.4
    defs = vgrad("g", top, bottom) + vgrad("shine", "#FFFFFF", "#FFFFFF", 0.35, 0)
    r = 4
    body = (f'<g opacity="{opacity}"><rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="{r}" fill="url(#g)" stroke="{border}"/>'
            f'<rect x="1.5" y="1.5" width="{w - 3}" height="{(h - 3) / 2}" rx="{r - 1}" fill="url(#shine)"/></g>')
    return svg(w, h, body, defs)


def checkbox(w, h, variant, name):
    on, state = variant.split(".")
    border, fill, mark = P["grey"], "#FFFFFF", "#FFFFFF"
    if state == "MOUSEOVER":
        border = P["accent"]
    if on == "ON":
        fill = P["accent"] if state != "MOUSEOVER" else P["accentLight"]
        border = fill
    if state == "DISABLED":
        border = P["disabled"]
        fill = P["back"] if on == "OFF" else P["disabled"]
    body = f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="3" fill="{fill}" stroke="{border}"/>'
    if on == "ON":
        body += (f'<path d="M{w * 0.28} {h * 0.52} L{w * 0.44} {h * 0.68} L{w * 0.74} {h * 0.34}" fill="none" '
                 f'stroke="{mark}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(w, h, body)


def radio(w, h, variant, name):
    on, state = variant.split(".")
    border, fill, dot = P["grey"], "#FFFFFF", P["accent"]
    if state == "MOUSEOVER":
        border = P["accent"]
        dot = P["accentLight"]
    if on == "ON" and state != "DISABLED":
        border = P["accent"] if state != "MOUSEOVER" else P["accentLight"]
    if state == "DISABLED":
        border, fill, dot = P["disabled"], P["back"], P["disabled"]
    body = f'<circle cx="{w / 2}" cy="{h / 2}" r="{w / 2 - 1.5}" fill="{fill}" stroke="{border}"/>'
    if on == "ON":
        body += f'<circle cx="{w / 2}" cy="{h / 2}" r="{w * 0.2}" fill="{dot}"/>'
    return svg(w, h, body)


def combobox(w, h, variant, name):
    state = variant
    border = P["accent"] if state == "MOUSEOVER" else P["line"]
    top, bottom = ("#FFFFFF", P["back"]) if state != "PRESSED" else (P["panel"], P["back"])
    defs = vgrad("g", top, bottom)
    # The text field ends 21 pixels before the right edge: the chevron stays
    # in that band, centred, so the longest text keeps its distance.
    mid = w - 10.5
    body = (f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="3" fill="url(#g)" stroke="{border}"/>'
            f'<path d="M{mid - 4.5} {h / 2 - 2} L{mid} {h / 2 + 2.5} L{mid + 4.5} {h / 2 - 2}" fill="none" '
            f'stroke="{P["ink"] if state != "MOUSEOVER" else P["accent"]}" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(w, h, body, defs)


def lineedit(w, h, variant, name):
    if variant == "active":
        body = (f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="4" fill="none" stroke="{P["highlight"]}" stroke-width="2"/>'
                f'<rect x="2.5" y="2.5" width="{w - 5}" height="{h - 5}" rx="3" fill="none" stroke="{P["accent"]}"/>')
    elif variant == "inner":
        body = (f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="3" fill="#FFFFFF" stroke="{P["accent"]}"/>'
                f'<rect x="1.5" y="1.5" width="{w - 3}" height="2" fill="#000" fill-opacity="0.04"/>')
    else:
        body = f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="3" fill="#FFFFFF" stroke="{P["line"]}"/>'
    return svg(w, h, body)


def textlink(w, h, variant, name):
    return svg(w, h, f'<rect x="0" y="1" width="{w}" height="{h - 2}" rx="3" fill="{P["accent"]}" fill-opacity="0.1"/>'
                     f'<rect x="2" y="{h - 4}" width="{w - 4}" height="1" fill="{P["accent"]}"/>')


def secondary(w, h, variant, name):
    c = state_ink(variant)
    if variant == "normal":
        c = P["accent"]
    return svg(w, h, f'<circle cx="{w / 2}" cy="{h / 2}" r="{w / 2 - 1}" fill="none" stroke="{c}" stroke-width="1.3"/>'
                     f'<path d="M{w * 0.44} {h * 0.3} L{w * 0.64} {h * 0.5} L{w * 0.44} {h * 0.7}" fill="none" stroke="{c}" '
                     f'stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>')


def arrowright(w, h, variant, name):
    c = P["accent"] if variant == "normal" else state_ink(variant)
    return svg(w, h, f'<path d="M{w * 0.3} {h * 0.2} L{w * 0.72} {h * 0.5} L{w * 0.3} {h * 0.8}" fill="none" stroke="{c}" '
                     f'stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>')


def tooltip(w, h, variant, name):
    line = P["line"]
    defs = '<filter id="f" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="1.5"/></filter>'
    if variant == "frame":
        # Margins 9, 5, 8, 11: the panel sits inside with room for its shadow below.
        body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 8}" rx="3" fill="#000" opacity="0.2" filter="url(#f)"/>'
                f'<rect x="2.5" y="1.5" width="{w - 5}" height="{h - 8}" rx="3" fill="#FFFFFF" stroke="{line}"/>')
        return svg(w, h, body, defs)
    if variant == "arrowed":
        # A band of the arrows' depth (8) on every side stays clear: the arrow
        # stands in it and covers the body's edge line where it meets the body.
        body = (f'<rect x="8" y="9" width="{w - 16}" height="{h - 16}" rx="3" fill="#000" opacity="0.15" filter="url(#f)"/>'
                f'<rect x="7.5" y="7.5" width="{w - 15}" height="{h - 15}" rx="3" fill="#FFFFFF" stroke="{line}"/>')
        return svg(w, h, body, defs)
    d = variant[len("arrow"):]
    # The side lying on the body stays open, so the arrow joins the body.
    fill = {"Up": f"0,{h} {w / 2},0.5 {w},{h}", "Down": f"0,0 {w / 2},{h - 0.5} {w},0",
            "Left": f"{w},0 0.5,{h / 2} {w},{h}", "Right": f"0,0 {w - 0.5},{h / 2} 0,{h}"}[d]
    edge = {"Up": f"M0.5 {h} L{w / 2} 0.5 L{w - 0.5} {h}", "Down": f"M0.5 0 L{w / 2} {h - 0.5} L{w - 0.5} 0",
            "Left": f"M{w} 0.5 L0.5 {h / 2} L{w} {h - 0.5}", "Right": f"M0 0.5 L{w - 0.5} {h / 2} L0 {h - 0.5}"}[d]
    return svg(w, h, f'<polygon points="{fill}" fill="#FFFFFF"/>'
                     f'<path d="{edge}" fill="none" stroke="{line}" stroke-linejoin="round"/>')


def progress(w, h, variant, name):
    """The glass progress bar, drawn by nine slices with margins 6, 0, 6, 0: the
    groove and the fill are round-ended bars whose ends lie inside those 6
    columns, the fill one pixel inside the groove's edge; the cap is the
    fill's leading end, drawn just after the filled part."""
    r = min(6, h / 2)
    fill_grad = vgrad("g", P["accentLight"], P["accent"])
    shine = vgrad("s", "#FFFFFF", "#FFFFFF", 0.45, 0.05)
    if variant == "bg":
        defs = vgrad("g", "#E3E3E3", "#F4F4F4")
        return svg(w, h, f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="{r - 0.5}" '
                         f'fill="url(#g)" stroke="#D2D2D2"/>', defs)
    if variant == "fill":
        shape = f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r - 1}"/>'
        return svg(w, h, f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r - 1}" fill="url(#g)"/>',
                   fill_grad + f'<clipPath id="c">{shape}</clipPath>')
    if variant == "hilight":
        # A shine over the fill's upper half, inside the fill's shape.
        shape = f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r - 1}"/>'
        return svg(w, h, f'<g clip-path="url(#c)"><rect x="1" y="1" width="{w - 2}" height="{(h - 2) * 0.45:.2f}" '
                         f'fill="url(#s)"/></g>', shine + f'<clipPath id="c">{shape}</clipPath>')
    if variant == "cap":
        # The right half of the fill's rounded end, flush with the filled part.
        rr = r - 1
        d = f"M0 1 H{w - rr} A{rr} {rr} 0 0 1 {w} {1 + rr} V{h - 1 - rr} A{rr} {rr} 0 0 1 {w - rr} {h - 1} H0 Z"
        return svg(w, h, f'<path d="{d}" fill="url(#g)"/>'
                         f'<g clip-path="url(#c)"><rect y="1" width="{w}" height="{(h - 2) * 0.45:.2f}" fill="url(#s)"/></g>',
                   fill_grad + shine + f'<clipPath id="c"><path d="{d}"/></clipPath>')
    if variant == "busy":
        defs = (vgrad("g", P["accentLight"], P["accent"])
                + f'<pattern id="p" width="{h}" height="{h}" patternUnits="userSpaceOnUse" patternTransform="skewX(-45)">'
                  f'<rect width="{h / 2}" height="{h}" fill="#FFFFFF" fill-opacity="0.25"/></pattern>'
                  f'<clipPath id="c"><rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r - 1}"/></clipPath>')
        return svg(w, h, f'<g clip-path="url(#c)"><rect width="{w}" height="{h}" fill="url(#g)"/>'
                         f'<rect width="{w}" height="{h}" fill="url(#p)"/></g>', defs)
    # The glow: a soft band, brightest along the bar's middle rows, so the
    # rounded clip it is drawn through leaves no edge of its own.
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/><stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="v" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.2"/><stop offset="0.5" stop-color="#FFFFFF" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0.2"/></linearGradient>'
            f'<mask id="m" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
            f'<rect width="{w}" height="{h}" fill="url(#v)"/></mask>')
    return svg(w, h, f'<rect width="{w}" height="{h}" fill="url(#g)" mask="url(#m)"/>', defs)


def popup(w, h, variant, name):
    """The library's pop-up panels: white with the frame's edge and a soft
    shadow below, their corners inside the nine-slice margins they are drawn
    with."""
    line = P["line"]
    blur = '<filter id="f" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{}"/></filter>'
    if variant == "toast":
        # Margins 40, 46, 40, 46; the toast's contents sit 4, 3, 8, 11 inside.
        x0, y0, x1, y1, rx = 1, 1, w - 6, h - 9, 6
        body = (f'<rect x="{x0 + 2}" y="{y0 + 4}" width="{x1 - x0}" height="{y1 - y0}" rx="{rx}" fill="#000" '
                f'opacity="0.22" filter="url(#f)"/>'
                f'<rect x="{x0 + 0.5}" y="{y0 + 0.5}" width="{x1 - x0 - 1}" height="{y1 - y0 - 1}" rx="{rx}" '
                f'fill="#FFFFFF" stroke="{line}"/>'
                f'<rect x="{x0 + 1}" y="{y0 + 1}" width="{x1 - x0 - 2}" height="3" rx="1.5" fill="{P["accent"]}"/>')
        return svg(w, h, body, blur.format(2))
    if variant == "popup":
        # Margins 28 on every side; a list pop-up lays its rows 14, 9, 14, 18 inside.
        x0, y0, x1, y1, rx = 8, 5, w - 8, h - 13, 5
        body = (f'<rect x="{x0}" y="{y0 + 3}" width="{x1 - x0}" height="{y1 - y0}" rx="{rx}" fill="#000" '
                f'opacity="0.25" filter="url(#f)"/>'
                f'<rect x="{x0 + 0.5}" y="{y0 + 0.5}" width="{x1 - x0 - 1}" height="{y1 - y0 - 1}" rx="{rx}" '
                f'fill="#FFFFFF" stroke="{line}"/>')
        return svg(w, h, body, blur.format(3))
    if variant.startswith("action"):
        # The action tool tip: a dark bar (body 28 high) from a left end, a
        # stretched middle, the pointer piece with its arrow below, a right end.
        dark, edge = "#3B3B3B", "#252525"
        part = variant.split(".")[1]
        bh = 28
        if part == "left":
            d = f"M{w} 0.5 H4.5 A4 4 0 0 0 0.5 4.5 V{bh - 4.5} A4 4 0 0 0 4.5 {bh - 0.5} H{w}"
            return svg(w, h, f'<path d="{d} Z" fill="{dark}"/><path d="{d}" fill="none" stroke="{edge}"/>')
        if part == "right":
            d = f"M0 0.5 H{w - 4.5} A4 4 0 0 1 {w - 0.5} 4.5 V{bh - 4.5} A4 4 0 0 1 {w - 4.5} {bh - 0.5} H0"
            return svg(w, h, f'<path d="{d} Z" fill="{dark}"/><path d="{d}" fill="none" stroke="{edge}"/>')
        if part == "middle":
            return svg(w, h, f'<rect width="{w}" height="{bh}" fill="{dark}"/>'
                             f'<path d="M0 0.5 H{w} M0 {bh - 0.5} H{w}" stroke="{edge}"/>')
        c = w / 2
        d = f"M0 {bh - 0.5} H{c - 6} L{c} {h - 1} L{c + 6} {bh - 0.5} H{w}"
        return svg(w, h, f'<rect width="{w}" height="{bh}" fill="{dark}"/>'
                         f'<path d="M0 {bh - 1} H{c - 7} L{c} {h - 0.5} L{c + 7} {bh - 1} H{w} V{bh} H0 Z" fill="{dark}"/>'
                         f'<path d="M0 0.5 H{w}" stroke="{edge}"/><path d="{d}" fill="none" stroke="{edge}" stroke-linejoin="round"/>')
    if variant == "restore":
        # Left margin 35 (the pointer and a restore mark), right 20; the
        # tip's text lies 12 below its top and 16 above its bottom.
        x0, y0, x1, y1 = 8, 3, w - 4, h - 9
        mid = (y0 + y1) / 2
        body = (f'<rect x="{x0}" y="{y0 + 3}" width="{x1 - x0}" height="{y1 - y0}" rx="5" fill="#000" '
                f'opacity="0.2" filter="url(#f)"/>'
                f'<path d="M{x0 + 0.5} {mid - 6} L1 {mid} L{x0 + 0.5} {mid + 6}" fill="#FFFFFF" stroke="{line}" stroke-linejoin="round"/>'
                f'<rect x="{x0 + 0.5}" y="{y0 + 0.5}" width="{x1 - x0 - 1}" height="{y1 - y0 - 1}" rx="5" '
                f'fill="#FFFFFF" stroke="{line}"/>'
                f'<path d="M{x0 + 1} {mid - 5.5} L2.4 {mid} L{x0 + 1} {mid + 5.5} Z" fill="#FFFFFF"/>'
                f'<g fill="none" stroke="{P["accent"]}" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round">'
                f'<path d="M{27.5} {mid - 3} A5.5 5.5 0 1 0 {28.3} {mid + 1.5}"/>'
                f'<path d="M{28.2} {mid - 6.5} V{mid - 2.6} H{24.4}"/></g>')
        return svg(w, h, body, blur.format(2))
    if variant == "filter":
        # The search field, cut at its middle column: round ends, white inside.
        return svg(w, h, f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="{h / 2 - 0.5}" fill="#FFFFFF" '
                         f'stroke="{line}"/>')
    if variant == "filterfocus":
        return svg(w, h, f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="{h / 2 - 0.5}" fill="{P["highlight"]}" '
                         f'fill-opacity="0.6"/>'
                         f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="{h / 2 - 1.5}" fill="#FFFFFF" '
                         f'stroke="{P["accent"]}"/>')
    if variant == "filterbox":
        defs = vgrad("g", P["back"], P["field"])
        return svg(w, h, f'<rect width="{w}" height="{h}" fill="url(#g)"/>', defs)
    if variant == "toolbar":
        # The main window's tool bar, stretched over it: light, with its edge below.
        defs = vgrad("g", "#FFFFFF", P["back"])
        return svg(w, h, f'<rect width="{w}" height="{h}" fill="url(#g)"/>'
                         f'<rect y="{h - 1}" width="{w}" height="1" fill="{line}"/>', defs)
    # A secondary window's bottom edge.
    return svg(w, h, f'<rect width="{w}" height="{h}" fill="{P["back"]}"/>'
                     f'<rect width="{w}" height="1" fill="{P["separator"]}"/>')


def scroll(w, h, variant, name):
    """Vertical scroll-bar pieces; the style turns them for horizontal bars."""
    part, state = variant.split(".")
    track = P["back"] if state != "DISABLED" else "#FBFBFB"
    thumb = {"NORMAL": "#C6C7C5", "MOUSEOVER": P["grey"], "PRESSED": P["hint"], "DISABLED": P["separator"]}[state]
    inset = 3.5 if w >= 12 else 2
    tw = w - 2 * inset
    body = ""
    if part.startswith(("base", "minibase")):
        body = f'<rect width="{w}" height="{h}" fill="{track}"/><rect width="1" height="{h}" fill="{P["panel"]}"/>'
        if state == "MOUSEOVER":
            body += f'<rect x="1" width="{w - 1}" height="{h}" fill="#000" fill-opacity="0.03"/>'
    elif part == "minibar":
        body = f'<rect x="{inset}" y="1" width="{tw}" height="{h - 2}" rx="{tw / 2}" fill="{thumb}"/>'
    elif part.startswith("bar"):
        rr = tw / 2
        if part == "barUpper":
            body = f'<path d="M{inset} {h} V{h - 10 + 2 + rr} A{rr} {rr} 0 0 1 {w - inset} {h - 10 + 2 + rr} V{h} Z" fill="{thumb}"/>'
        elif part == "barBottom":
            body = f'<path d="M{inset} 0 V{10 - 2 - rr} A{rr} {rr} 0 0 0 {w - inset} {10 - 2 - rr} V0 Z" fill="{thumb}"/>'
        else:
            body = f'<rect x="{inset}" width="{tw}" height="{h}" fill="{thumb}"/>'
    elif part.startswith("button"):
        c = {"NORMAL": P["grey"], "MOUSEOVER": P["accent"], "PRESSED": P["header"], "DISABLED": P["disabled"]}[state]
        plate = f'<rect width="{w}" height="{h}" fill="{track}"/><rect width="1" height="{h}" fill="{P["panel"]}"/>'
        if state in ("MOUSEOVER", "PRESSED"):
            plate += f'<rect x="2" y="2" width="{w - 3}" height="{h - 4}" rx="2" fill="{P["panel"]}"/>'
        cx, cy = w / 2 + 0.5, h / 2
        d = (f"M{cx - 3.5} {cy - 1.5} L{cx} {cy + 2} L{cx + 3.5} {cy - 1.5}" if part == "buttonDown"
             else f"M{cx - 3.5} {cy + 1.5} L{cx} {cy - 2} L{cx + 3.5} {cy + 1.5}")
        body = plate + f'<path d="{d}" fill="none" stroke="{c}" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>'
    else:
        c = P["grey"] if state == "NORMAL" else P["text"]
        body = "".join(f'<rect x="{w / 2 - 3}" y="{1.5 + 2.5 * i}" width="6" height="1" fill="{c}"/>' for i in range(3))
    return svg(w, h, body)


def spinner(w, h, variant, name):
    """Wait animation: eight dots on a ring, the brightest one steps round frame by frame."""
    colour, k = variant.split(".")
    k = int(k) - 1
    base = {"Black": P["text"], "White": "#FFFFFF", "Loader": P["accent"]}[colour]
    cx, cy = w / 2, h / 2
    ring = w * 0.34
    dot = max(1.0, w * 0.085)
    body = ""
    for i in range(8):
        a = -math.pi / 2 + i * math.pi / 4
        age = (k - i) % 8
        opacity = max(0.15, 1.0 - age * 0.14)
        body += f'<circle cx="{cx + ring * math.cos(a):.2f}" cy="{cy + ring * math.sin(a):.2f}" r="{dot * (1.15 if age == 0 else 1):.2f}" fill="{base}" fill-opacity="{opacity:.2f}"/>'
    return svg(w, h, body)


def tab(w, h, variant, name):
    """A tab-bar tab, nine-sliced with margins 9, 9, 9, 0: open at the bottom."""
    if variant == "selected":
        defs = vgrad("g", P["white"], P["white"])
        top, edge = 0.5, P["line"]
    else:
        defs = vgrad("g", P["back"], P["panel"])
        top, edge = 3.5, P["line"]
    r = 6
    d = (f"M0.5 {h} V{top + r} Q0.5 {top} {0.5 + r} {top} H{w - 0.5 - r} "
         f"Q{w - 0.5} {top} {w - 0.5} {top + r} V{h}")
    body = f'<path d="{d} Z" fill="url(#g)"/><path d="{d}" fill="none" stroke="{edge}"/>'
    if variant == "selected":
        body += f'<path d="M{r} {top + 1.5} H{w - r}" stroke="{P["accentLight"]}" stroke-width="2"/>'
    return svg(w, h, body, defs)


def bridge(w, h, variant, name):
    """The bridge button: its icon (two linked devices) or its highlight background."""
    if variant == "background":
        return svg(w, h, f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="5" fill="{P["highlight"]}" '
                         f'fill-opacity="0.6" stroke="{P["accentLight"]}"/>')
    c = P["header"] if variant == "selected" else P["ink"]
    s = w / 32
    body = (f'<rect x="{4 * s}" y="{9 * s}" width="{9 * s}" height="{14 * s}" rx="{2 * s}" fill="none" stroke="{c}" stroke-width="{1.6 * s}"/>'
            f'<rect x="{19 * s}" y="{6 * s}" width="{9 * s}" height="{20 * s}" rx="{2 * s}" fill="none" stroke="{c}" stroke-width="{1.6 * s}"/>'
            f'<path d="M{13 * s} {16 * s} H{19 * s}" stroke="{P["accent"]}" stroke-width="{2 * s}" stroke-dasharray="{2 * s} {1.5 * s}"/>')
    return svg(w, h, body)


DRAWINGS = {f.__name__: f for f in (
    tab, bridge, popup,
    label, glyph, pageicon, iconshadow, splitter, splash, appicon, brandstripe, makkara, resizehandle,
    mainframe, dialogframe, shadow, menu, menuarrow, caption, gradient, checkbox, radio, combobox,
    lineedit, textlink, secondary, arrowright, tooltip, progress, scroll, spinner)}


def draw(drawing, w, h, variant, name):
    return DRAWINGS[drawing](w, h, variant, name)
