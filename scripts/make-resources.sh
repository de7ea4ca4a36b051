#!/usr/bin/env bash
# Draws the window icon (resources/icone.ico), the same icon as PNGs for the
# desktop's icon theme (resources/icons/orvanti-<size>.png) and the about photo
# (resources/moi.png) with ImageMagick. The results are committed, so building
# never needs ImageMagick; run this only to redraw them.
set -euo pipefail
cd "$(dirname "$0")/.."
convert -version 2>/dev/null | grep -q ImageMagick \
  || { echo "ImageMagick's convert is needed (apt-get install imagemagick)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Icon: a stylised calculator, a blue body with a light display and a 4 x 4 keypad,
# the "=" key in red. Drawn at 256 px and scaled down for the smaller sizes.
keys=()
for row in 0 1 2 3; do
  for col in 0 1 2 3; do
    x=$((52 + col * 40)); y=$((112 + row * 34))
    colour="#ECE9D8"
    [ "$col" -eq 3 ] && colour="#C9DAF8"
    [ "$row" -eq 3 ] && [ "$col" -eq 3 ] && colour="#C1272D"
    keys+=(-fill "$colour" -draw "roundrectangle $x,$y $((x + 32)),$((y + 26)) 5,5")
  done
done
convert -size 256x256 xc:none \
  -fill "#0A246A" -draw "roundrectangle 34,14 222,246 22,22" \
  -fill "#316AC5" -draw "roundrectangle 40,20 216,240 18,18" \
  -fill "#E0ECFF" -draw "roundrectangle 52,34 204,96 8,8" \
  -fill "#0A246A" -draw "rectangle 150,52 158,80" -draw "rectangle 170,52 190,58" \
  -draw "rectangle 182,58 190,80" -draw "rectangle 170,74 190,80" \
  "${keys[@]}" \
  "$work/icon-256.png"
convert "$work/icon-256.png" -depth 8 -define icon:auto-resize=256,128,64,48,32,24,16 resources/icone.ico

# The desktop menu's icon: the same drawing at the hicolor theme's usual sizes. They
# live in a folder of their own, so the build does not copy them beside the program.
mkdir -p resources/icons
for size in 16 22 24 32 48 64 128 256; do
  convert "$work/icon-256.png" -resize "${size}x${size}" -depth 8 -strip \
    -define png:exclude-chunks=date,time "PNG32:resources/icons/orvanti-$size.png"
done

# Photo: a simple portrait in flat colours, drawn at 280 px and stored at the 140 px
# it is shown at, with a palette: the program decodes it at start-up.
convert -size 280x340 gradient:"#C9DAF8"-"#316AC5" \
  -fill "#0A246A" -draw "ellipse 140,352 120,110 180,360" \
  -fill "#E8C8A8" -draw "rectangle 122,200 158,250" \
  -fill "#F2D4B6" -draw "ellipse 140,150 62,76 0,360" \
  -fill "#4A3222" -draw "ellipse 140,104 66,42 180,360" \
  -fill "#2B2B2B" -draw "circle 116,150 116,157" -draw "circle 164,150 164,157" \
  -fill none -stroke "#8A4B3A" -strokewidth 4 -draw "arc 116,168 164,200 20,160" \
  -resize 140x170 -colors 64 -depth 8 -strip -define png:exclude-chunks=date,time \
  PNG8:resources/moi.png

echo "resources/icone.ico, resources/icons/*.png and resources/moi.png redrawn"
