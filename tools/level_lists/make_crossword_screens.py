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


# The shipped Arabic face, bold, as it draws every letter a box may show: the widest, ص, is 1.38 em
# wide, and together they span 1.45 em from the hamza over أ to the tail of ي, the middle of that
# span 0.06 em below the middle of the line that a field centres. tests/crossword/
# letter_boxes_render_test.cpp draws them all and holds these figures to the pixels.
WIDEST, SPAN, LOW = 1.38, 1.45, 0.06
LETTER_MARGIN = 2   # between a letter and the inner side of its box's edge


def letter(face_w, face_h, edge, color):
    """A one-letter field over a face of face_w by face_h whose edge is `edge` wide (half of it
    inside the face): the largest font at which every letter stays clear of the edge, and how far
    to raise the field over the face so that the letters stand in its middle."""
    room_w = face_w - edge - 2 * LETTER_MARGIN
    room_h = face_h - edge - 2 * LETTER_MARGIN
    size = int(min(room_w / WIDEST, room_h / SPAN))
    field = {"kind": "text", "size": [face_w, face_h], "mouse": False,
             "text": {"font": "arabic", "size": size, "color": color, "bold": True}}
    return field, round(LOW * size)


CELL_EDGE, SLOT_EDGE, TILE_EDGE = 3, 3, 2
CELL_LETTER, CELL_RAISE = letter(CELL, CELL, CELL_EDGE, INK)
SLOT_LETTER, SLOT_RAISE = letter(SLOT_W, SLOT_H, SLOT_EDGE, INK)
TILE_LETTER, TILE_RAISE = letter(TILE_W - 4, TILE_H - 12, TILE_EDGE, GOLD_INK)


def cell_box():
    def face(fill, edge, width):
        return rect(CELL_LEFT, 0, CELL, CELL, radius=7, fill=fill, stroke=edge, strokeWidth=width)
    return {
        # Three still states: 1 plain, 2 selected, 3 solved; its letter shows once solved.
        "kind": "graphic", "size": [CELL, CELL], "box": [CELL_LEFT, 0], "states": 3,
        "stops": "all",
        "looks": [
            {"from": 1, "shapes": [face("#FFFFFF", "#90A4AE", 2)]},
            {"from": 2, "shapes": [face("#FFE082", "#E0A800", CELL_EDGE)]},
            {"from": 3, "shapes": [face("#D7F2E0", "#2E9E5B", 2)]},
        ],
        "children": [{"name": "TEXT", "symbol": "CharacterLetter",
                      "at": [CELL_LEFT, -CELL_RAISE]}],
    }


def answer_slot():
    left = -SLOT_W // 2
    return {
        "kind": "graphic", "size": [SLOT_W, SLOT_H], "box": [left, 0],
        "looks": [{"shapes": [rect(left, 0, SLOT_W, SLOT_H, radius=8, fill="#FFFFFF",
                                   stroke=BLUE, strokeWidth=SLOT_EDGE)]}],
        "children": [{"name": "TEXT", "symbol": "PlaceholderLetter", "at": [left, -SLOT_RAISE]}],
    }


def bank_tile():
    face = [2, 6, TILE_W - 4, TILE_H - 12]
    return {
        # Two still states: 1 free, 2 used (the game hides a used tile as well).
        "kind": "graphic", "size": [TILE_W, TILE_H], "states": 2, "stops": "all",
        "looks": [
            {"from": 1, "shapes": [
                rect(face[0], face[1] + 4, face[2], face[3], radius=10, fill=SAND_EDGE),
                rect(*face, radius=10, fill=CREAM, stroke=SAND_EDGE, strokeWidth=TILE_EDGE)]},
            {"from": 2, "shapes": [rect(*face, radius=10, fill=BOARD, stroke=BOARD_EDGE,
                                        strokeWidth=TILE_EDGE)]},
        ],
        "children": [{"name": "TEXT", "symbol": "TileLetter",
                      "at": [face[0], face[1] - TILE_RAISE]}],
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
        "CharacterLetter": CELL_LETTER,
        "CrosswordBackButton": button("رجوع", NAVY, "#1A3552", "#FFFFFF"),
        "AnswerBackground": answer_background(),
        "Placeholder": answer_slot(),
        "PlaceholderLetter": SLOT_LETTER,
        "TileWrite": bank_tile(),
        "TileLetter": TILE_LETTER,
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
