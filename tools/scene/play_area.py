"""The play area: background, term grid, keyboard, tokens counter, option buttons, and the
templates that the code copies into them (cells, keys, rows, the kangaroo, the category label)."""

from .build import (HEADING, KEY_FACE, LETTER, TEXT_DARK, button, image, label, label_on, obj, sky, text, text_box)


def objects():
    return [
        obj("BackgroundGO", sky(), stretch=True, image=image("#ffffffff", "Images/Background", raycast=False)),
        # Cells are laid out by the code's cell size and row count, centred on the grid's position.
        obj("TermGridGO", size=[0, 0],
            grid={"cell": [98, 98], "constraint": "FixedRowCount", "count": 1, "align": "MiddleCenter",
                  "corner": "UpperLeft", "axis": "Horizontal"}),
        # Keys fill two rows from the top-left, standing on the bottom edge of the screen.
        obj("KeyboardGridGO", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], size=[0, 0],
            grid={"cell": [147, 147], "constraint": "FixedColumnCount", "count": 13, "align": "LowerCenter",
                  "corner": "UpperLeft", "axis": "Horizontal"}),
        # The code sizes the token to 0.85 of the counter's height, which is half its width: from 0.06
        # of the width it ends before the middle, where the number begins.
        obj("TokenButtonGO",
            obj("Image", anchorMin=[0.06, 0.5], anchorMax=[0.06, 0.5], pivot=[0, 0.5], size=[60, 60],
                image=image("#ffffffff", "Images/Token", raycast=False)),
            label_on("Images/Pill", "0", band=(0.5, 0, 1, 1), size=40, color=LETTER, best_fit=True, lo=10, hi=48),
            anchorMin=[1, 1], anchorMax=[1, 1], size=[157, 78], position=[-120, -60],
            image=image("#2e073ad0", "Images/Pill"), button={}),
        # The column of option buttons hangs down from its position.
        obj("OptionsGridGO",
            option("MenuButtonGO", "Images/IconMenu"),
            option("ShopButtonGO", "Images/IconShop"),
            option("AchievementsButtonGO", "Images/IconTrophy"),
            anchorMin=[1, 1], anchorMax=[1, 1], pivot=[0.5, 1], size=[0, 0],
            grid={"cell": [128, 128], "spacing": [19, 19], "constraint": "FixedColumnCount", "count": 1,
                  "align": "UpperCenter"}),
    ]


# A found letter's shadow: a warm brown edge that stays visible against the beige face.
CELL_SHADOW = "#b0652ccc"
KEY_SHADOW = "#0e0414e0"


def option(name, icon):
    return obj(name, obj("Image", stretch=[18, 18, 18, 18], image=image(LETTER, icon, raycast=False)),
               size=[128, 128], image=image(KEY_FACE, "Images/RoundedSquare"), button={})


def templates():
    return [
        # A term cell: the beige face shows a found letter; the "Hidden" face covers a letter still to
        # find with an empty slot, the "Sign" face marks a sign shown from the start.
        obj("TermLetterPrefab",
            obj("Hidden", stretch=[2, 2, 2, 2], image=image("#ffffffff", "Images/TermCellHidden", raycast=False)),
            obj("Sign", stretch=[2, 2, 2, 2], active=False,
                image=image("#ffffffff", "Images/TermCellSign", raycast=False)),
            obj("Text", stretch=[6, 8, 6, 6],
                text=text("", size=60, color=TEXT_DARK, best_fit=True, lo=8, hi=80),
                shadow={"distance": [1.5, 1.5], "color": CELL_SHADOW}),
            size=[98, 98], image=image("#ffffffff", "Images/TermCell", raycast=False)),
        # The gap between two words and the blanks that centre a row: nothing to see.
        obj("PlaceholderLetterPrefab", size=[98, 98], image=image("#00000000", raycast=False)),
        obj("KeyboardLetterPrefab",
            obj("Image", stretch=[4, 4, 4, 4], image=image(KEY_FACE, "Images/KeyFace", raycast=False)),
            obj("Text", stretch=[20, 24, 20, 20], text=text("", size=56, color=LETTER, best_fit=True, lo=8, hi=72),
                shadow={"distance": [3, 3], "color": KEY_SHADOW}),
            size=[147, 147], image=image("#00000000"), button={}),
        # The label hangs from the top edge in the middle; its text fits itself under a cap the code sets.
        obj("CategoryPrefab",
            obj("Text", **text_box("Images/CategoryTab"),
                text=text("", size=40, color=HEADING, best_fit=True, lo=10, hi=44),
                shadow={"distance": [1.7, 1.7], "color": "#000000b0"}),
            size=[576, 112], image=image("#ffffffff", "Images/CategoryTab"), button={}),
        # One row of markers, one per life, centred in the row.
        obj("ErrorsPrefab",
            obj("Grid", stretch=True, grid={"cell": [64, 85], "spacing": [0, 0], "align": "MiddleCenter",
                                           "corner": "UpperLeft", "axis": "Horizontal",
                                           "constraint": "FixedRowCount", "count": 1}),
            size=[320, 105], image=image("#00000000"), button={}),
        obj("ErrorPrefab",
            obj("Used", stretch=True, active=False, image=image("#ffffffff", "Images/ErrorUsed", raycast=False)),
            size=[64, 85], image=image("#ffffffff", "Images/Error", raycast=False)),
        # Ten points in two rows of five, a little wider than the row itself: they end at its right
        # edge and reach out on the left, away from the tokens counter, which a narrow safe area
        # brings close.
        obj("PointsPrefab",
            obj("Grid", *[point(i) for i in range(1, 11)], stretch=True,
                grid={"cell": [32, 32], "spacing": [8, 8], "align": "MiddleRight", "corner": "UpperLeft",
                      "axis": "Horizontal", "constraint": "FixedColumnCount", "count": 5}),
            size=[160, 80], image=image("#00000000"), button={}),
        # The rope passes in front of the body and behind the head, so its loop sits round the neck.
        obj("HangmanPrefab",
            obj("Body", size=[667, 667], image=image("#ffffffff", "Images/KangarooBody", raycast=False)),
            obj("Rope", size=[276, 727], image=image("#ffffffff", "Images/Rope", raycast=False)),
            obj("Head", size=[667, 280], image=image("#ffffffff", "Images/KangarooHead", raycast=False)),
            size=[1080, 1080]),
        # The code sizes the button and its picture and loads the picture by the game's name.
        obj("StoreGameButtonPrefab",
            obj("Image", size=[107, 107], image=image("#ffffffff", "Images/APP_zintaro", raycast=False)),
            size=[134, 134], image=image("#2e073ab0", "Images/RoundedSquare"), button={}),
    ]


def point(number):
    return obj(f"Point{number}",
               obj("Win", stretch=True, active=False, image=image("#ffffffff", "Images/PointWin", raycast=False)),
               obj("Loss", stretch=True, active=False, image=image("#ffffffff", "Images/PointLoss", raycast=False)),
               size=[32, 32], image=image("#ffffffff", "Images/Point", raycast=False))
