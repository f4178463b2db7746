"""Small builders for scene objects, so the panel modules read like the screen they describe."""

# The game's colours.
KEY_FACE = "#2e073ab1"     # keys: RGBA (46, 7, 58, 177)
LETTER = "#fbcf99"         # key letters: RGB (251, 207, 153)
HEADING = "#e6d0b8"        # headings
PANEL = "#3a1648f2"        # panel frames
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
