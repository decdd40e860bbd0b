#!/usr/bin/env python3
"""Draws the sample partner pictures as SVG and renders them with rsvg-convert.

Writes, under the resources folder given (default: Resources/ of the checkout):
  texture/card_face_<type>.png   the face of each template of config/card.xml for the icons
                                 (100 x 100): head and shoulders, no name written on it
  ui/partners.png + .plist       the sheet of the partner windows (panel, buttons, type marks,
                                 star, arrows, team mark)
The SVG sources are kept beside this script (tools/art/partners/) for hand edits; running the
script again rewrites them from the tables. Needs rsvg-convert (Debian: librsvg2-bin).
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FONT = "WenQuanYi Micro Hei, Noto Sans CJK SC, sans-serif"

# Quality by star: frame colour, light background, dark background.
QUALITY = {
    1: ("#d8d8d8", "#8a8f96", "#3c4046"),
    2: ("#5fd35f", "#3f8f4f", "#183d22"),
    3: ("#4fa8ff", "#3a6fb8", "#142a4d"),
    4: ("#c07bff", "#7b4bb8", "#2f1a4d"),
    5: ("#ffa630", "#b8702a", "#4d2a0e"),
    6: ("#ff4a4a", "#b83232", "#4d1010"),
}
TYPE_MARKS = {1: ("刚", "#d04a2a"), 2: ("柔", "#3a7ad0"), 3: ("巧", "#3aa050")}


def star_path(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        rad = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts.append("%.1f,%.1f" % (cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return '<polygon points="%s" fill="#ffd84a" stroke="#7a5a00" stroke-width="1.2"/>' % " ".join(pts)


def face_svg(tid, star):
    # A head and shoulders in the robe of the partner's quality; the hair (topknot, long hair or
    # a shaven head) and the skin tone vary with the template id, so neighbours differ.
    frame, light, dark = QUALITY.get(star, QUALITY[1])
    n = int(tid)
    skin = ("#f2d2b0", "#e8c09a", "#f6dcc0")[n % 3]
    hair = ""
    if n % 4 == 0:
        hair = '<path d="M31 44 q19 -26 38 0 q-4 -10 -19 -12 q-15 2 -19 12 z" fill="#2a1a10"/>'
    elif n % 4 == 1:
        hair = ('<path d="M30 46 q20 -30 40 0 l0 22 q-4 -16 -6 -22 q-14 -6 -28 0 q-2 6 -6 22 z" fill="#1e1410"/>'
                '<circle cx="50" cy="22" r="6" fill="#1e1410"/>')
    elif n % 4 == 2:
        hair = ('<path d="M30 46 q20 -30 40 0 q-20 -8 -40 0 z" fill="#3a2616"/>'
                '<rect x="30" y="36" width="40" height="4" rx="2" fill="%s"/>' % frame)
    else:
        hair = '<path d="M32 42 q18 -18 36 0 q-18 -6 -36 0 z" fill="#6a5040" opacity="0.5"/>'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient></defs>
  <rect x="0" y="0" width="100" height="100" rx="10" fill="url(#bg)"/>
  <path d="M14 100 q4 -28 36 -30 q32 2 36 30 z" fill="{frame}" stroke="#00000055" stroke-width="1.5"/>
  <path d="M40 72 l10 14 l10 -14 z" fill="#f4ead8"/>
  <ellipse cx="50" cy="50" rx="19" ry="22" fill="{skin}" stroke="#00000040" stroke-width="1"/>
  {hair}
  <circle cx="43" cy="51" r="2.4" fill="#1a1010"/><circle cx="57" cy="51" r="2.4" fill="#1a1010"/>
  <path d="M40 45 l6 -1.5 M60 45 l-6 -1.5" stroke="#1a1010" stroke-width="1.6" stroke-linecap="round"/>
  <path d="M45 62 q5 3 10 0" stroke="#9a4a3a" stroke-width="1.6" fill="none" stroke-linecap="round"/>
</svg>
"""


# The sheet of the partner windows: name, size, SVG body.
def sheet_frames():
    frames = [
        ("partner_panel.png", 64, 64,
         '<rect x="2" y="2" width="60" height="60" rx="12" fill="#2e2218" stroke="#c8a050" stroke-width="4"/>'
         '<rect x="8" y="8" width="48" height="48" rx="8" fill="none" stroke="#c8a05055" stroke-width="2"/>'),
        ("partner_row.png", 64, 64,
         '<rect x="2" y="2" width="60" height="60" rx="10" fill="#3b2c20" stroke="#8a6a3a" stroke-width="3"/>'),
        ("partner_paper.png", 64, 64,
         '<rect x="2" y="2" width="60" height="60" rx="10" fill="#efe2c2" stroke="#8a6a3a" stroke-width="3"/>'),
        ("partner_button.png", 64, 40,
         '<rect x="2" y="2" width="60" height="36" rx="10" fill="#a03a22" stroke="#ffd890" stroke-width="3"/>'),
        ("partner_button_off.png", 64, 40,
         '<rect x="2" y="2" width="60" height="36" rx="10" fill="#4a4a4a" stroke="#9a9a9a" stroke-width="3"/>'),
        ("partner_tab.png", 64, 40,
         '<rect x="2" y="2" width="60" height="36" rx="8" fill="#6a4a2a" stroke="#e8c070" stroke-width="3"/>'),
        ("partner_star.png", 24, 24, star_path(12, 12.5, 11)),
        ("partner_arrow_left.png", 48, 64,
         '<polygon points="40,4 8,32 40,60" fill="#ffd04a" stroke="#6a4a00" stroke-width="3"/>'),
        ("partner_arrow_right.png", 48, 64,
         '<polygon points="8,4 40,32 8,60" fill="#ffd04a" stroke="#6a4a00" stroke-width="3"/>'),
        ("partner_in_team.png", 44, 44,
         '<circle cx="22" cy="22" r="20" fill="#c83030" stroke="#ffe0a0" stroke-width="3"/>'
         f'<text x="22" y="30" font-family="{FONT}" font-size="22" fill="#ffffff" text-anchor="middle">阵</text>'),
        ("partner_touch.png", 200, 280, '<rect width="200" height="280" fill="#ffffff" opacity="0"/>'),
        ("partner_close.png", 56, 56,
         '<circle cx="28" cy="28" r="25" fill="#7a2a1a" stroke="#ffd890" stroke-width="3"/>'
         '<path d="M18 18 L38 38 M38 18 L18 38" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'),
    ]
    for ptype, (mark, colour) in sorted(TYPE_MARKS.items()):
        frames.append(("attack_type_%d.png" % ptype, 48, 48,
                       f'<circle cx="24" cy="24" r="21" fill="{colour}" stroke="#ffffff" stroke-width="3"/>'
                       f'<text x="24" y="32" font-family="{FONT}" font-size="24" fill="#ffffff" '
                       f'text-anchor="middle">{mark}</text>'))
    return frames


def render(svg_path, png_path):
    subprocess.run(["rsvg-convert", "-o", png_path, svg_path], check=True)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def plist(frames):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', "<dict>", "    <key>frames</key>", "    <dict>"]
    for name, x, y, w, h in frames:
        out += ["        <key>%s</key>" % name, "        <dict>",
                "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
                "            <key>offset</key><string>{0,0}</string>",
                "            <key>rotated</key><false/>",
                "            <key>sourceSize</key><string>{%d,%d}</string>" % (w, h), "        </dict>"]
    out += ["    </dict>", "    <key>metadata</key>", "    <dict>", "        <key>format</key><integer>2</integer>",
            "        <key>textureFileName</key><string>partners.png</string>", "    </dict>", "</dict>", "</plist>", ""]
    return "\n".join(out)


def main():
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "Resources")
    src = os.path.join(HERE, "partners")
    cards = ET.parse(os.path.join(resources, "config", "card.xml")).getroot()
    for general in cards.iter("general"):
        tid = general.get("pettypeid")
        star = int(general.get("gestar"))
        svg_path = os.path.join(src, "card_face_%s.svg" % tid)
        write(svg_path, face_svg(tid, star))
        os.makedirs(os.path.join(resources, "texture"), exist_ok=True)
        render(svg_path, os.path.join(resources, "texture", "card_face_%s.png" % tid))

    # Sheet: frames in one row band per 64 points, 8 points apart.
    placed, x, y, band, width = [], 0, 0, 0, 512
    body = []
    for name, w, h, svg in sheet_frames():
        if x + w > width:
            x, y, band = 0, y + band + 8, 0
        placed.append((name, x, y, w, h))
        body.append('<g transform="translate(%d,%d)">%s</g>' % (x, y, svg))
        x += w + 8
        band = max(band, h)
    height = y + band
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
           % (width, height, width, height, "\n".join(body)))
    sheet_svg = os.path.join(src, "partners_sheet.svg")
    write(sheet_svg, svg)
    render(sheet_svg, os.path.join(resources, "ui", "partners.png"))
    write(os.path.join(resources, "ui", "partners.plist"), plist(placed))


if __name__ == "__main__":
    main()
