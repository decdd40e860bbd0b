#!/usr/bin/env python3
"""Turns the SVG pictures under art/ into the PNG sheets, property lists and single pictures the
layouts load, as art/sheets.txt lists them.

    artpack.py --art art --out DIR [--rsvg rsvg-convert]

Each sheet is packed into one SVG document (every picture a nested <svg> at its place, its ids
made unique) and drawn by one rsvg-convert call; "grey" draws a picture without its colours.
"""
import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SHEET_WIDTH = 2048
PADDING = 2
GREY_FILTER = ('<filter id="artpack-grey" x="0" y="0" width="1" height="1">'
               '<feColorMatrix type="saturate" values="0"/>'
               '<feComponentTransfer><feFuncR type="linear" slope="0.85"/><feFuncG type="linear" slope="0.85"/>'
               '<feFuncB type="linear" slope="0.85"/></feComponentTransfer></filter>')


class Picture:
    def __init__(self, name, source, grey):
        self.name, self.source, self.grey = name, source, grey
        self.width = self.height = 0
        self.x = self.y = 0


def fail(message):
    sys.exit("artpack: " + message)


def read_manifest(path):
    """[(kind, output, [Picture])]: kind "sheet" (output without extension) or "image"."""
    entries = []
    with open(path, encoding="utf-8") as manifest:
        for number, line in enumerate(manifest, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            where = "%s:%d" % (path, number)
            if words[0] == "sheet" and len(words) == 2:
                entries.append(("sheet", words[1], []))
            elif words[0] == "image" and len(words) == 3:
                entries.append(("image", words[1], [Picture(os.path.basename(words[1]), words[2], False)]))
            elif len(words) in (2, 3) and words[0].endswith(".png"):
                if not entries or entries[-1][0] != "sheet":
                    fail(where + ": a picture before any \"sheet\" line")
                if len(words) == 3 and words[2] != "grey":
                    fail(where + ": unknown option " + words[2])
                entries[-1][2].append(Picture(words[0], words[1], len(words) == 3))
            else:
                fail(where + ": cannot read \"" + line.strip() + "\"")
    return entries


def svg_body(path, prefix):
    """The document's root element as text, with a size read from it and its ids prefixed."""
    try:
        text = open(path, encoding="utf-8").read()
        root = ET.fromstring(text)
    except (OSError, ET.ParseError) as error:
        fail("%s: %s" % (path, error))
    try:
        width, height = int(root.get("width")), int(root.get("height"))
    except (TypeError, ValueError):
        fail(path + ": the root <svg> needs whole-pixel width and height")
    start = text.index("<svg")
    text = text[start:]
    text = re.sub(r'\bid="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), text)
    text = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (prefix, m.group(1)), text)
    return text, width, height


def pack(pictures):
    """Bottom-left on a skyline, tallest first; returns the sheet's height."""
    skyline = [(0, SHEET_WIDTH, 0)]  # (x, width, top) segments across the sheet
    bottom = 0
    for picture in sorted(pictures, key=lambda p: (-p.height, -p.width, p.name)):
        width = picture.width + PADDING
        if picture.width > SHEET_WIDTH:
            fail(picture.source + ": wider than a sheet")
        best = None
        for i, (x, _, _) in enumerate(skyline):
            if x + picture.width > SHEET_WIDTH:
                break
            top, covered = 0, x
            for sx, sw, sy in skyline[i:]:
                if covered >= x + width:
                    break
                top, covered = max(top, sy), sx + sw
            if best is None or top < best[1]:
                best = (x, top)
        x, top = best
        picture.x, picture.y = x, top
        right, lid = min(x + width, SHEET_WIDTH), top + picture.height + PADDING
        rest = []
        for sx, sw, sy in skyline:
            if sx + sw <= x or sx >= right:
                rest.append((sx, sw, sy))
                continue
            if sx < x:
                rest.append((sx, x - sx, sy))
            if sx + sw > right:
                rest.append((right, sx + sw - right, sy))
        rest.append((x, right - x, lid))
        skyline = sorted(rest)
        bottom = max(bottom, top + picture.height)
    return bottom + bottom % 2


def sheet_document(pictures, width, height, bodies):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             'width="%d" height="%d" viewBox="0 0 %d %d">' % (width, height, width, height),
             "<defs>" + GREY_FILTER + "</defs>"]
    for picture in pictures:
        body = bodies[picture.source]
        # The nested document keeps its own viewBox; x and y place it.
        body = re.sub(r"^<svg\b", '<svg x="%d" y="%d"' % (picture.x, picture.y), body)
        if picture.grey:
            body = '<g filter="url(#artpack-grey)">' + body + "</g>"
        parts.append(body)
    parts.append("</svg>\n")
    return "\n".join(parts)


def plist(pictures, texture, width, height):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>", "    <key>frames</key>", "    <dict>"]
    for p in pictures:
        lines += ["        <key>%s</key>" % p.name, "        <dict>",
                  "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>" % (p.x, p.y, p.width, p.height),
                  "            <key>offset</key><string>{0,0}</string>",
                  "            <key>rotated</key><false/>",
                  "            <key>sourceSize</key><string>{%d,%d}</string>" % (p.width, p.height),
                  "        </dict>"]
    lines += ["    </dict>", "    <key>metadata</key>", "    <dict>",
              "        <key>format</key><integer>2</integer>",
              "        <key>textureFileName</key><string>%s</string>" % texture,
              "        <key>size</key><string>{%d,%d}</string>" % (width, height),
              "    </dict>", "</dict>", "</plist>", ""]
    return "\n".join(lines)


def render(rsvg, document, svg_path, png_path):
    with open(svg_path, "w", encoding="utf-8") as out:
        out.write(document)
    try:
        subprocess.run([rsvg, "--format=png", "--output", png_path, svg_path], check=True)
    except (OSError, subprocess.CalledProcessError) as error:
        fail("%s: %s (install librsvg2-bin)" % (rsvg, error))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--art", required=True, help="the folder of sheets.txt and the SVG sources")
    parser.add_argument("--out", required=True, help="where the sheets go (the resources folder)")
    parser.add_argument("--work", help="where the packed SVG documents go (default: --out)")
    parser.add_argument("--rsvg", default="rsvg-convert")
    args = parser.parse_args()
    work = args.work or args.out
    for kind, output, pictures in read_manifest(os.path.join(args.art, "sheets.txt")):
        names = [p.name for p in pictures]
        if len(set(names)) != len(names):
            fail(output + ": a picture name twice")
        bodies = {}
        for picture in pictures:
            if picture.source not in bodies:
                bodies[picture.source], picture.width, picture.height = svg_body(
                    os.path.join(args.art, picture.source), "p%d-" % len(bodies))
            else:
                twin = next(p for p in pictures if p.source == picture.source and p.width)
                picture.width, picture.height = twin.width, twin.height
        target = os.path.join(args.out, output)
        os.makedirs(os.path.dirname(target) or ".", exist_ok=True)
        scratch = os.path.join(work, output.replace("/", "_") + ".sheet.svg")
        os.makedirs(work, exist_ok=True)
        if kind == "image":
            picture = pictures[0]
            render(args.rsvg, sheet_document(pictures, picture.width, picture.height, bodies), scratch, target)
            continue
        height = pack(pictures)
        render(args.rsvg, sheet_document(pictures, SHEET_WIDTH, height, bodies), scratch, target + ".png")
        with open(target + ".plist", "w", encoding="utf-8") as out:
            out.write(plist(pictures, os.path.basename(output) + ".png", SHEET_WIDTH, height))


if __name__ == "__main__":
    main()
