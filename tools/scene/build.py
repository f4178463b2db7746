"""Small builders for scene objects, so the panel modules read like the screen they describe."""

import functools
import math
import pathlib
import xml.etree.ElementTree as ElementTree

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"

# The game's colours.
KEY_FACE = "#2e073ab1"     # keys: RGBA (46, 7, 58, 177)
LETTER = "#fbcf99"         # key letters: RGB (251, 207, 153)
HEADING = "#e6d0b8"        # headings
PANEL = "#3a1648ff"        # panel frames: their faces hide what lies beneath
PANEL_EDGE = "#fbcf99"
SHADE = "#0e0414a6"        # the dim behind an open panel
BUTTON = "#5a2c27"         # buttons: RGB (90, 44, 39)
TEXT_DARK = "#2e073a"
FONT = "Fonts/DejaVuSans"


def obj(name, *children, **fields):
    """An object; keyword fields are the scene file's fields (image, text, size, ...)."""
    node = {"name": name}
    for key, value in fields.items():
        if value is not None:
            node[key] = value
    if children:
        node["children"] = list(children)
    return node


def image(color="#ffffffff", sprite=None, raycast=True):
    node = {"color": color}
    if sprite:
        node["sprite"] = sprite
    if not raycast:
        node["raycastTarget"] = False
    return node


def text(content="", size=32, color=LETTER, align="MiddleCenter", best_fit=False, lo=10, hi=40,
         rich=True, wrap=True):
    node = {"text": content, "font": FONT, "size": size, "color": color, "align": align}
    if best_fit:
        node.update({"bestFit": True, "min": lo, "max": hi})
    if not rich:
        node["rich"] = False
    if not wrap:
        node["wrap"] = False
    return node


def label(name="Text", content="", margins=None, **text_fields):
    """A text that fills its parent."""
    return obj(name, stretch=margins or True, text=text(content, **text_fields))


def button(name, *children, color=BUTTON, sprite=None, size=(240, 120), **fields):
    return obj(name, *children, size=list(size), image=image(color, sprite), button={}, **fields)


def backdrop(name="BackgroundCloseButton", color=SHADE, closes=True):
    """A screen-wide area behind a panel's frame: it takes every tap beneath the panel."""
    return obj(name, stretch=True, image=image(color), button={} if closes else None)


def scroll(name, content):
    return obj(name, size=[400, 300], image=image("#00000000"), scroll={"vertical": True}, children=[content])


def scroll_content(name, *children, vertical=None, grid=None):
    """The content of a scroll view: anchored at the viewport's top, as wide as it, growing down."""
    return obj(name, *children, anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], size=[0, 0],
               vertical=vertical, grid=grid, fitter={"height": True})


def panel(name, *children, active=False):
    """A full-screen panel, hidden until opened."""
    return obj(name, *children, stretch=True, active=active)


def frame(name="Container", *children, color=PANEL, sprite="Images/Panel"):
    return obj(name, *children, size=[1200, 675], image=image(color, sprite))


@functools.cache
def picture_ratio(sprite):
    """The width of a picture's viewBox over its height."""
    svg = ElementTree.parse(ASSETS / (sprite + ".svg")).getroot()
    _, _, w, h = (float(v) for v in svg.get("viewBox").split())
    return w / h


def sky():
    """The moon and the stars, over a stretched background: at the screen's height and centred, so
    that they keep their shape on screens of any proportion."""
    return obj("Sky", anchorMin=[0.5, 0], anchorMax=[0.5, 1], size=[0, 0],
               aspect={"ratio": picture_ratio("Images/Sky")},
               image=image("#ffffffff", "Images/Sky", raycast=False))


@functools.cache
def inner_area(sprite):
    """Where a picture lets texts go, as its SVG marks it with the rect of id "inner": the distances
    from the left, bottom, right and top edges and the corner radii, as fractions of the drawn rect
    (the pictures stretch to their objects). Without the mark, the whole rect."""
    svg = ElementTree.parse(ASSETS / (sprite + ".svg")).getroot()
    vx, vy, vw, vh = (float(v) for v in svg.get("viewBox").split())
    rect = svg.find(".//{http://www.w3.org/2000/svg}rect[@id='inner']")
    if rect is None:
        return 0.0, 0.0, 0.0, 0.0, 0.0, 0.0
    x, y, w, h = (float(rect.get(k)) for k in ("x", "y", "width", "height"))
    rx, ry = float(rect.get("rx", 0)), float(rect.get("ry", 0))
    return (x - vx) / vw, (vy + vh - y - h) / vh, (vx + vw - x - w) / vw, (y - vy) / vh, rx / vw, ry / vh


def text_box(sprite, left=0.0, bottom=0.0, right=1.0, top=1.0):
    """Anchors for a text drawn on `sprite`: the band given in fractions of the picture, cut to its
    inner area so that every line laid out inside is seen whole. Near a rounded corner the band keeps
    above (below) the point where the arc turns 45 degrees, and its sides keep off the arcs at the
    height it reaches."""
    l, b, r, t, rx, ry = inner_area(sprite)
    cut = 1 - 1 / math.sqrt(2)
    low, high = max(bottom, b + ry * cut), min(top, 1 - t - ry * cut)
    # How deep the band reaches into the corners' height, as a share of their radius.
    depth = max(0.0, b + ry - low, high - (1 - t - ry)) / ry if ry > 0 else 0.0
    side = rx * (1 - math.sqrt(1 - min(1.0, depth) ** 2))
    box = (max(left, l + side), low, min(right, 1 - r - side), high)
    return {"anchorMin": [round(box[0], 4), round(box[1], 4)], "anchorMax": [round(box[2], 4), round(box[3], 4)],
            "size": [0, 0]}


def label_on(sprite, content="", band=(0.0, 0.0, 1.0, 1.0), name="Text", **text_fields):
    """A text inside the inner area of its parent's picture `sprite`, within `band`."""
    return obj(name, **text_box(sprite, *band), text=text(content, **text_fields))
