"""The framed panels opened from the menu and the play area: achievements, categories, languages
and rules; and their item templates."""

from .build import (HEADING, LETTER, backdrop, button, frame, image, label, label_on, obj, panel, scroll_content,
                    text, text_box)

GOLD = "#f7c95aff"  # the won achievements' rim
TILE = "#340e41ff"  # the keys' plum at half strength over a panel's face, opaque


def close_button():
    return button("CloseButton", obj("Image", stretch=[20, 20, 20, 20],
                                     image=image(LETTER, "Images/IconClose", raycast=False)), size=[120, 120])


def title():
    return obj("Title", label_on("Images/Pill", color=HEADING, best_fit=True, hi=48), size=[600, 120],
               image=image("#5a2c27ff", "Images/Pill"))


def scroll_view(name, content):
    return obj(name, size=[1200, 600], image=image("#00000000"), scroll={"vertical": True}, children=[content])


def objects():
    # Four cells span the frame less a panel unit, and the grid's paddings clear the frame's foot.
    # The view begins 1.25 panel units (the frame is 6.75 units high) below the frame's top, below
    # the close button, which reaches 7/6 units down, so that scrolled items never pass under it.
    achievements = panel("AchievementsPanelGO",
                         backdrop(),
                         frame("Container",
                               obj("Scroll", scroll_content(
                                   "Grid", grid={"cell": [330, 208], "spacing": [0, 60], "align": "UpperCenter",
                                                 "constraint": "FixedColumnCount", "count": 4}),
                                   anchorMin=[0, 0], anchorMax=[1, round(1 - 1.25 / 6.75, 4)], pivot=[0.5, 1],
                                   size=[-12, -6], position=[0, 0], image=image("#00000000"),
                                   scroll={"vertical": True}),
                               title()),
                         close_button())
    # The code sizes the frame, the cells and the paddings; the list scrolls inside the frame,
    # below the title row that sits on its top edge.
    categories = panel("CategoriesSelectionPanelGO",
                       backdrop(),
                       frame("Container", title(),
                             obj("Scroll", stretch=[20, 30, 20, 60], image=image("#00000000"),
                                 scroll={"vertical": True},
                                 children=[scroll_content(
                                     "VerticalLayout",
                                     label("Text", "", size=30, color=HEADING, best_fit=True, hi=38),
                                     obj("Grid", size=[0, 0], grid={"cell": [440, 120], "spacing": [0, 30],
                                                                     "align": "UpperCenter",
                                                                     "constraint": "FixedColumnCount", "count": 3}),
                                     vertical={"padding": [12, 12, 90, 45], "spacing": 20})])),
                       close_button())
    # The languages and rules frames are sized by the code; their parts hold on to the frame's edges.
    languages = panel("LanguagePanelGO",
                      backdrop(),
                      frame("Container", title(),
                            obj("Message", anchorMin=[0.08, 0.64], anchorMax=[0.92, 0.82], size=[0, 0],
                                text={"text": "", "font": "Fonts/DejaVuSans", "size": 30, "color": LETTER,
                                      "align": "MiddleCenter", "bestFit": True, "min": 10, "max": 38}),
                            obj("Grid", anchorMin=[0.03, 0.2], anchorMax=[0.97, 0.62], size=[0, 0],
                                grid={"cell": [200, 300], "spacing": [30, 0], "align": "MiddleCenter",
                                      "constraint": "FixedRowCount", "count": 1}),
                            button("CancelButton", label_on("Images/Pill", best_fit=True, hi=38), sprite="Images/Pill"),
                            button("OKButton", label_on("Images/Pill", best_fit=True, hi=38), sprite="Images/Pill")))
    rules = panel("RulesPanelGO",
                  backdrop(),
                  frame("Container", title(),
                        obj("Message", stretch=[40, 40, 40, 80], image=image("#00000000"), scroll={"vertical": True},
                            children=[scroll_content(
                                "Container", obj("Text", size=[0, 0], text=text("", size=30, align="UpperLeft",
                                                                                best_fit=True, hi=38)),
                                vertical={"padding": [40, 40, 80, 80]})])),
                  close_button())
    return [achievements, categories, languages, rules]


def templates():
    return [
        # A language tile: flag above, name below, and the mark of the selected one at the bottom. Its
        # parts hold on to the tile's proportions, as the panels size the tiles from the screen.
        obj("LanguagePrefab",
            obj("Flag", anchorMin=[0.1, 0.58], anchorMax=[0.9, 0.92], size=[0, 0],
                image=image("#ffffffff", "Images/EN", raycast=False)),
            obj("Name", **text_box("Images/RoundedSquare", 0.03, 0.3, 0.97, 0.54),
                text=text("", size=30, color=LETTER, best_fit=True, hi=38)),
            obj("Indicator",
                obj("Selected", stretch=[7, 7, 7, 7], active=False,
                    image=image(LETTER, "Images/RoundedSquare", raycast=False)),
                anchorMin=[0.5, 0.06], anchorMax=[0.5, 0.06], pivot=[0.5, 0], size=[44, 44],
                image=image("#00000080", "Images/RoundedSquare", raycast=False)),
            size=[200, 300], image=image(TILE, "Images/RoundedSquare"), button={}),
        # Won: a gold rim and the trophy inside it. Locked: a veil that dims the item, and the lock.
        obj("AchievementPrefab",
            obj("WonImage",
                obj("Trophy", anchorMin=[0.375, 0.555], anchorMax=[0.625, 0.935], size=[0, 0],
                    image=image("#ffffffff", "Images/Trophy", raycast=False)),
                stretch=True, active=False, image=image(GOLD, "Images/AchievementRim", raycast=False)),
            # Inside the rim of a won item, the tighter of the two faces.
            obj("Text", **text_box("Images/AchievementRim", 0, 0, 1, 0.58),
                text=text("", color=LETTER, best_fit=True, hi=30)),
            obj("Locked",
                obj("Lock", anchorMin=[0.37, 0.57], anchorMax=[0.63, 0.98], size=[0, 0],
                    image=image("#ffffffff", "Images/Lock", raycast=False)),
                stretch=True, image=image("#0e0414a0", "Images/RoundedSquare", raycast=False)),
            size=[330, 208], image=image("#2e073ae0", "Images/RoundedSquare"), button={}),
        # A new achievement in the end-of-term dialog: always a won one.
        obj("AchievementSmallPrefab",
            obj("Trophy", anchorMin=[0.04, 0.2], anchorMax=[0.33, 0.8], size=[0, 0],
                image=image("#ffffffff", "Images/Trophy", raycast=False)),
            obj("Text", **text_box("Images/AchievementRim", 0.35, 0, 1, 1),
                text=text("", color=HEADING, best_fit=True, hi=34)),
            size=[499, 240], image=image(GOLD, "Images/AchievementRim", raycast=False)),
        # A cell of the categories list: the included or excluded look at the left, then the name.
        # The name lies on the face, right of the look (at most a fifth of the face at any size), and
        # a name of two lines keeps in from the face's edges.
        obj("CategorySelectionItemPrefab",
            obj("Back", label_on("Images/RoundedSquare", band=(0.2, 0.12, 0.97, 0.88), color=LETTER, best_fit=True,
                                 hi=38, align="MiddleLeft"),
                stretch=[8, 8, 8, 8], image=image("#2e073a99", "Images/RoundedSquare", raycast=False)),
            obj("On", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], size=[60, 60], position=[16, 0],
                image=image("#ffffffff", "Images/On", raycast=False)),
            obj("Off", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], size=[60, 60], position=[16, 0],
                active=False, image=image("#ffffffff", "Images/Off", raycast=False)),
            size=[440, 120], image=image("#00000000"), button={}),
    ]
