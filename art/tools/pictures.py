"""Renders the pictures of the SVG sheets under art/ into Resources/.

A sheet holds drawings (any element with an id) and pictures (a nested <svg> with a
data-file, a width and a height in points). Ids are shared by all sheets, so a drawing
is made once and used anywhere. The classes of common/style.css apply everywhere.
"""

import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
RESOURCES = ART.parent / "Resources"
SVG = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r'(?:href="|url\()#([^")]+)')
FULL_SCREEN_WIDTH = 1024

ET.register_namespace("", SVG)


def text_of(element):
    return ET.tostring(element, encoding="unicode")


def read_sheets():
    """Returns the drawings by id and the (sheet, picture) pairs."""
    drawings, pictures = {}, []
    for sheet in sorted(ART.rglob("*.svg")):
        try:
            elements = ET.parse(sheet).iter()
        except ET.ParseError as error:
            sys.exit(f"{sheet}: {error}")
        for element in elements:
            if name := element.get("id"):
                if name in drawings:
                    sys.exit(f"{sheet}: the id '{name}' is taken")
                drawings[name] = element
            if element.get("data-file"):
                pictures.append((sheet, element))
    return drawings, pictures


def used_by(text, drawings):
    """The text of every drawing that the text refers to, directly or not."""
    used, wanted = {}, REFERENCE.findall(text)
    while wanted:
        name = wanted.pop()
        if name not in drawings:
            sys.exit(f"no drawing has the id '{name}'")
        if name not in used:
            used[name] = text_of(drawings[name])
            wanted += REFERENCE.findall(used[name])
    return "".join(used.values())


def render(picture, drawings, style):
    width, height = int(picture.get("width")), int(picture.get("height"))
    density = 1 if width >= FULL_SCREEN_WIDTH else 2
    box = picture.get("viewBox", f"0 0 {width} {height}")
    body = "".join(map(text_of, picture))
    document = (
        f'<svg xmlns="{SVG}" viewBox="{box}" preserveAspectRatio="none"'
        f' width="{width * density}" height="{height * density}"><style>{style}</style>'
        f"<defs>{used_by(body + style, drawings)}</defs>{body}</svg>"
    )
    file = RESOURCES / picture.get("data-file")
    subprocess.run(["rsvg-convert", "-o", file], input=document.encode(), check=True)
    subprocess.run(["optipng", "-quiet", "-o1", "-nx", "-strip", "all", file], check=True)


def main(filters):
    drawings, pictures = read_sheets()
    style = (ART / "common/style.css").read_text()
    chosen = [
        picture
        for sheet, picture in pictures
        if not filters
        or any(f in f"{sheet.relative_to(ART)}/{picture.get('data-file')}" for f in filters)
    ]
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda picture: render(picture, drawings, style), chosen))
    print(f"{len(chosen)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:])
