#!/usr/bin/env bash
# Draws the sample's teaser pictures (both directions) into the payload: a
# 106 x 106 tile with a transparent top, as the progress page cuts them.
# Needs rsvg-convert.
set -euo pipefail
cd "$(dirname "$0")/payload/Installer/Teasers"
# picture <name> <top colour> <bottom colour> <symbol> <right-to-left 0/1>
# Right to left moves the symbol and its badge to the other side; the
# symbol itself is not mirrored.
picture() {
  local name="$1" top="$2" bottom="$3" symbol="$4" rtl="$5"
  local shift=0 badge=80
  if [ "$rtl" = 1 ]; then shift=8; badge=26; fi
  cat > "$name.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="106" height="106" viewBox="0 0 106 106">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="$top"/><stop offset="1" stop-color="$bottom"/></linearGradient></defs>
  <rect x="7" y="8" width="92" height="86" rx="18" fill="url(#g)"/>
  <circle cx="$badge" cy="30" r="8" fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" stroke-width="4"/>
  <g transform="translate($shift,0)" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round">$symbol</g>
</svg>
SVG
  rsvg-convert -w 106 -h 106 "$name.svg" -o "$name.png"
  rm "$name.svg"
}
PHONE='<rect x="34" y="22" width="30" height="62" rx="7"/><line x1="45" y1="76" x2="53" y2="76"/>'
UP='<line x1="49" y1="60" x2="49" y2="36"/><polyline points="41,44 49,36 57,44"/>'
CHECK='<polyline points="41,52 47,59 58,40"/>'
NOTE='<line x1="40" y1="36" x2="40" y2="72"/><line x1="40" y1="36" x2="64" y2="30"/><line x1="64" y1="30" x2="64" y2="64"/><circle cx="33" cy="72" r="7"/><circle cx="57" cy="64" r="7"/>'
for rtl in 0 1; do
  suffix=""; [ "$rtl" = 1 ] && suffix="_rtl"
  picture "Teaser1$suffix" '#3aa0e8' '#124a87' "$PHONE$UP" $rtl
  picture "Teaser2$suffix" '#8fd46a' '#1f7a3a' "$PHONE$CHECK" $rtl
  picture "Teaser3$suffix" '#f29a7a' '#7a2160' "$NOTE" $rtl
done
