#!/usr/bin/env python3
"""Writes the looks and placements of the crossword's stage grids and its answer screen.

The game adds the cell boxes, answer slots and bank tiles itself at fixed points: a box's origin is
its cell's corner on a 45-pixel grid from (40, 150); a slot's origin is the middle of its top edge;
a tile's origin its top-left corner. The boxes' artwork starts left of the origin (their "box"
offset), so that the whole grid lies centred on the stage. The output is committed; run this again
after a change:  python3 tools/level_lists/make_crossword_screens.py
"""

from make_level_lists import ROOT, ellipse, rect, text, write

STAGES = 40
ANSWER = 563         # the answer screen's position in the scene

# A cell box: 43 wide with a 2-pixel gap, its artwork from 24 left of its origin, so that the ten
# columns at origins 40..445 span 16..464, centred on 480.
CELL, CELL_LEFT = 43, -24
GRID_LEFT, GRID_TOP, GRID_PITCH = 40 + CELL_LEFT, 150, 45
GRID_RIGHT = GRID_LEFT + 9 * GRID_PITCH + CELL
GRID_BOTTOM = GRID_TOP + 9 * GRID_PITCH + CELL

SLOT_W, SLOT_H = 44, 46     # slots stand at y 475, above the bank's first row at 525
ANSWER_HEADER = 120
BUTTONS_Y = 58
TILE_W, TILE_H = 60, 80     # the tiles' pitch is 65 by 90

SKY = "#EEF4FB"
BLUE = "#3A6EA5"
NAVY = "#274C74"
INK = "#1B3550"
BOARD = "#D5E2F0"
BOARD_EDGE = "#9DB4CF"
GOLD = "#F2B134"
GOLD_EDGE = "#C98E1C"
GOLD_INK = "#3B2A05"
CREAM = "#FFF8EC"
SAND_EDGE = "#C9A46A"


def stage_position(s):
    return 40 + 10 * s if s <= 20 else 41 + 10 * s


def header(title, height, title_box):
    return [
        rect(0, 0, 480, height, fill=BLUE),
        rect(0, height - 4, 480, 4, fill=NAVY),
        text(title, *title_box, font="arabic", size=30, color="#FFFFFF", bold=True),
    ]


def grid_background(s):
    return {
        "kind": "graphic", "size": [480, 800], "mouse": False,
        "looks": [{"shapes": [rect(0, 0, 480, 800, fill=SKY)] + header(f"المرحلة {s}", 120, (130, 14, 220, 94)) + [
            # The board shows where a stage has no cell.
            rect(GRID_LEFT - 8, GRID_TOP - 8, GRID_RIGHT - GRID_LEFT + 16,
                 GRID_BOTTOM - GRID_TOP + 16, radius=14, fill=BOARD, stroke=BOARD_EDGE,
                 strokeWidth=2),
            text("اسحب إصبعك على خانات كلمة لتحلّها", 16, 624, 448, 40, font="arabic",
                 size=22, color=NAVY, bold=True),
        ]}],
    }


def letter(w, h, size, color):
    return {"kind": "text", "size": [w, h], "mouse": False,
            "text": {"font": "arabic", "size": size, "color": color, "bold": True}}


def cell_box():
    def face(fill, edge, width):
        return rect(CELL_LEFT, 0, CELL, CELL, radius=7, fill=fill, stroke=edge, strokeWidth=width)
    return {
        # Three still states: 1 plain, 2 selected, 3 solved; its letter shows once solved.
        "kind": "graphic", "size": [CELL, CELL], "box": [CELL_LEFT, 0], "states": 3,
        "stops": "all",
        "looks": [
            {"from": 1, "shapes": [face("#FFFFFF", "#90A4AE", 2)]},
            {"from": 2, "shapes": [face("#FFE082", "#E0A800", 3)]},
            {"from": 3, "shapes": [face("#D7F2E0", "#2E9E5B", 2)]},
        ],
        "children": [{"name": "TEXT", "symbol": "CharacterLetter", "at": [CELL_LEFT, 0]}],
    }


def answer_slot():
    left = -SLOT_W // 2
    return {
        "kind": "graphic", "size": [SLOT_W, SLOT_H], "box": [left, 0],
        "looks": [{"shapes": [rect(left, 0, SLOT_W, SLOT_H, radius=8, fill="#FFFFFF",
                                   stroke=BLUE, strokeWidth=3)]}],
        "children": [{"name": "TEXT", "symbol": "PlaceholderLetter", "at": [left, 0]}],
    }


def bank_tile():
    face = [2, 6, TILE_W - 4, TILE_H - 12]
    return {
        # Two still states: 1 free, 2 used (the game hides a used tile as well).
        "kind": "graphic", "size": [TILE_W, TILE_H], "states": 2, "stops": "all",
        "looks": [
            {"from": 1, "shapes": [
                rect(face[0], face[1] + 4, face[2], face[3], radius=10, fill=SAND_EDGE),
                rect(*face, radius=10, fill=CREAM, stroke=SAND_EDGE, strokeWidth=2)]},
            {"from": 2, "shapes": [rect(*face, radius=10, fill=BOARD, stroke=BOARD_EDGE,
                                        strokeWidth=2)]},
        ],
        "children": [{"name": "TEXT", "symbol": "TileLetter", "at": face[:2]}],
    }


def slot_arrow():
    # Drawn above its origin, so that its tip points at the slot row below.
    box = [-15, -32, 30, 30]
    return {"kind": "graphic", "size": box[2:], "box": box[:2], "mouse": False,
            "looks": [{"shapes": [{"picture": "pictures/slot_arrow.svg", "rect": box}]}]}


def button(label, fill, edge, ink, icon=()):
    return {
        "kind": "button", "size": [110, 52],
        "looks": [{"shapes": [
            rect(0, 0, 110, 52, radius=14, fill=fill, stroke=edge, strokeWidth=2), *icon,
            text(label, 34 if icon else 2, 6, 72 if icon else 106, 40, font="arabic", size=20,
                 color=ink, bold=True),
        ]}],
    }


def bulb(x, y):
    return [
        ellipse(x, y, 24, 24, fill="#FFF3B0", stroke=GOLD_INK, strokeWidth=2),
        ellipse(x + 5, y + 4, 8, 8, fill="#FFFFFF"),
        rect(x + 6, y + 23, 12, 5, radius=2, fill="#8C6A3C"),
        rect(x + 7, y + 29, 10, 4, radius=2, fill="#8C6A3C"),
    ]


def answer_background():
    return {
        "kind": "graphic", "size": [480, 800], "mouse": False,
        # The title above the row of buttons, all clear of the tiles and of a banner, should one
        # show over the bottom.
        "looks": [{"shapes": [rect(0, 0, 480, 800, fill=SKY)] +
                  header("ما اسم الصورة؟", ANSWER_HEADER, (0, 6, 480, 48)) + [
            # The clue picture, 240 square, stands around (240, 250).
            rect(108, 122, 264, 260, radius=22, fill="#FFFFFF", stroke=BOARD_EDGE,
                 strokeWidth=3),
            rect(6, 524, 468, 180, radius=16, fill=BOARD),
        ]}],
    }


def symbols():
    out = {f"CrosswordGridBackground{s}": grid_background(s) for s in range(1, STAGES + 1)}
    out.update({
        "CharacterBox": cell_box(),
        "CharacterLetter": letter(CELL, CELL, 26, INK),
        "CrosswordBackButton": button("رجوع", NAVY, "#1A3552", "#FFFFFF"),
        "AnswerBackground": answer_background(),
        "Placeholder": answer_slot(),
        "PlaceholderLetter": letter(SLOT_W, SLOT_H, 28, INK),
        "TileWrite": bank_tile(),
        "TileLetter": letter(TILE_W - 4, TILE_H - 12, 34, GOLD_INK),
        "iki_Arrow": slot_arrow(),
        "AnswerHintButton": button("تلميح", BLUE, NAVY, "#FFFFFF", bulb(8, 8)),
    })
    return {"symbols": out}


def placements():
    grids = [stage_position(s) for s in range(1, STAGES + 1)]
    placed = [{"name": "gridBackground", "symbol": f"CrosswordGridBackground{s}", "at": [0, 0],
               "positions": [stage_position(s)]} for s in range(1, STAGES + 1)]
    placed += [
        {"name": "Ret_2", "symbol": "CrosswordBackButton", "at": [12, 34], "positions": grids},
        {"name": "answerBackground", "symbol": "AnswerBackground", "at": [0, 0],
         "positions": [ANSWER]},
        {"name": "Arrwo_Or", "symbol": "iki_Arrow", "at": [240, 470], "positions": [ANSWER]},
        {"name": "Ret_1", "symbol": "CrosswordBackButton", "at": [12, BUTTONS_Y],
         "positions": [ANSWER]},
        {"name": "S_H", "symbol": "LevelHintCounter", "at": [250, BUTTONS_Y],
         "positions": [ANSWER]},
        {"name": "btn_help", "symbol": "AnswerHintButton", "at": [358, BUTTONS_Y],
         "positions": [ANSWER]},
    ]
    return {"scenes": [{"scene": "Crossword_puzzle", "placed": placed}]}


if __name__ == "__main__":
    write(ROOT / "assets/symbols/crossword_screens.json", symbols())
    write(ROOT / "assets/placements/crossword_screens.json", placements())
