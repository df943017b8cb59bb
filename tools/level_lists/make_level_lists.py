#!/usr/bin/env python3
"""Writes the looks and placements of the three word-search level lists.

Each list is a tall strip of 40 items (level button, lock, done mark, time text) that scrolls under
a header with the help, back and exit buttons. The output is committed; run this again after a
change:  python3 tools/level_lists/make_level_lists.py
"""

import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ITEMS = 40
PITCH = 130          # strip pixels from one item to the next
FIRST = 12           # the first item's top within the strip
CARD_X, CARD_W, CARD_H = 20, 440, 118
STRIP_W = 480
HEADER_H = 112
BUTTON_Y = 56

CREAM = "#FFF8EC"
SAND = "#FDE7C4"
BROWN = "#7A4B12"
GOLD = "#F2B134"
CARD = "#2B3A55"
MINT = "#9FD8B5"

# "rtl": the item's time reads from the right, its label before its value.
LISTS = {
    "A": {"scene": "Scene A", "strip": "bl", "lock": "Lock_", "done": "E_",
          "help": "button_5", "back": "button_6", "exit": False, "font": "arabic", "rtl": True,
          "title": "المراحل", "level": "المرحلة {}", "time": "الوقت",
          "helpText": "مساعدة", "backText": "رجوع"},
    "E": {"scene": "Scene E", "strip": "bl_E", "lock": "Lock_E_", "done": "E_",
          "help": "button_E", "back": "button_E6", "exit": True, "font": "sans", "rtl": False,
          "title": "Levels", "level": "Level {}", "time": "Time",
          "helpText": "Help", "backText": "Back"},
    "F": {"scene": "Scene F", "strip": "bl_F", "lock": "Lock_F_", "done": "F_",
          "help": "button_F", "back": "button_F6", "exit": True, "font": "sans", "rtl": False,
          "title": "Niveaux", "level": "Niveau {}", "time": "Temps",
          "helpText": "Aide", "backText": "Retour"},
}


def rect(x, y, w, h, **style):
    return {"rect": [x, y, w, h], **style}


def ellipse(x, y, w, h, **style):
    return {"ellipse": [x, y, w, h], **style}


def text(t, x, y, w, h, **style):
    return {"text": t, "rect": [x, y, w, h], "style": style}


def stroke_of_dots(x0, y0, x1, y1, size, fill):
    """A thick straight stroke drawn as overlapping dots, for marks no font of ours holds."""
    steps = max(1, math.ceil(math.hypot(x1 - x0, y1 - y0) / 3))
    dots = []
    for k in range(steps + 1):
        t = k / steps
        cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        dot = ellipse(round(cx - size / 2), round(cy - size / 2), size, size, fill=fill)
        if dot not in dots:
            dots.append(dot)
    return dots


def shared_symbols():
    check = stroke_of_dots(16, 31, 26, 41, 8, "#FFFFFF") + stroke_of_dots(26, 41, 45, 19, 8,
                                                                         "#FFFFFF")
    return {
        "LevelListBackground": {
            "kind": "graphic", "size": [480, 800], "mouse": False,
            "looks": [{"shapes": [rect(0, 0, 480, 800, fill=CREAM)]}],
        },
        # Two states, both still: 1 locked (the item washed out under a closed padlock), 2 open.
        "LevelLock": {
            "kind": "graphic", "size": [CARD_W, CARD_H], "states": 2, "stops": "all",
            "mouse": False,
            "looks": [
                {"from": 1, "shapes": [
                    rect(0, 0, CARD_W, CARD_H, radius=18, fill=CREAM + "B8"),
                    ellipse(380, 22, 36, 52, stroke=BROWN, strokeWidth=7),
                    rect(370, 50, 56, 42, radius=8, fill=BROWN),
                    ellipse(393, 62, 10, 14, fill=CREAM),
                ]},
                # Open: the shackle raised and free of the body on its right.
                {"from": 2, "shapes": [
                    ellipse(380, 8, 36, 52, stroke=MINT, strokeWidth=6),
                    rect(406, 34, 14, 22, fill=CARD),
                    rect(370, 50, 56, 42, radius=8, fill=MINT),
                    ellipse(393, 62, 10, 14, fill=CARD),
                ]},
            ],
        },
        # Two states, both still: 1 not done (an empty ring), 2 done (a green disc with a tick).
        "LevelDoneMark": {
            "kind": "graphic", "size": [60, 60], "states": 2, "stops": "all", "mouse": False,
            "looks": [
                {"from": 1, "shapes": [ellipse(4, 4, 52, 52, stroke="#5C6B85", strokeWidth=3)]},
                {"from": 2, "shapes": [ellipse(2, 2, 56, 56, fill="#2E9E5B",
                                               stroke="#1F7A43", strokeWidth=3)] + check},
            ],
        },
        "LevelTimeText": {
            "kind": "text", "size": [110, 44], "mouse": False, "initialText": "0:0",
            "text": {"font": "sans", "size": 26, "color": "#FFFFFF", "bold": True,
                     "align": "start"},
        },
    }


def time_label_box(looks):
    return [196, 64, 64, 40] if looks["rtl"] else [112, 64, 70, 40]


def time_text_x(looks):
    """Where an item's time value stands in the card: after its label, in reading order."""
    return 112 if looks["rtl"] else 184


def level_button(lang, n):
    looks = LISTS[lang]
    return {
        "kind": "button", "size": [CARD_W, CARD_H],
        "looks": [{"shapes": [
            rect(0, 0, CARD_W, CARD_H, radius=18, fill=CARD, stroke="#1B2538", strokeWidth=2),
            ellipse(14, 17, 84, 84, fill=GOLD, stroke="#C98E1C", strokeWidth=3),
            text(str(n), 14, 17, 84, 84, font="sans", size=36, color="#3B2A05", bold=True),
            text(looks["level"].format(n), 112, 12, 180, 46, font=looks["font"], size=26,
                 color="#FFFFFF", bold=True, align="start"),
            text(looks["time"], *time_label_box(looks), font=looks["font"], size=18,
                 color="#C9D3E3", align="end" if looks["rtl"] else "start"),
        ]}],
    }


def item_strip(items, first, pitch, width, fill, item):
    """A tall strip of items from `first` down, `pitch` apart: item(n, top) gives item n's children."""
    height = first + items * pitch
    children = []
    for n in range(1, items + 1):
        children += item(n, first + (n - 1) * pitch)
    return {
        "kind": "graphic", "size": [width, height],
        "looks": [{"shapes": [rect(0, 0, width, height, fill=fill)]}],
        "children": children,
    }


def strip(lang):
    looks = LISTS[lang]

    def item(n, top):
        return [
            {"name": f"Button_P{n}", "symbol": f"LevelButton{lang}{n}", "at": [CARD_X, top]},
            {"name": f"TEXT{n}", "symbol": "LevelTimeText", "at": [CARD_X + time_text_x(looks), top + 62]},
            {"name": f"{looks['done']}{n}", "symbol": "LevelDoneMark",
             "at": [CARD_X + 300, top + 29]},
            {"name": f"{looks['lock']}{n}", "symbol": "LevelLock", "at": [CARD_X, top]},
        ]
    return item_strip(ITEMS, FIRST, PITCH, STRIP_W, CREAM, item)


def header(lang):
    looks = LISTS[lang]
    return {
        "kind": "graphic", "size": [480, HEADER_H],
        "looks": [{"shapes": [
            rect(0, 0, 480, HEADER_H, fill=SAND),
            rect(0, HEADER_H - 4, 480, 4, fill="#E8C48E"),
            text(looks["title"], 0, 2, 480, 50, font=looks["font"], size=30, color=BROWN,
                 bold=True),
        ]}],
    }


def button(label, font, fill, edge, ink):
    return {
        "kind": "button", "size": [120, 52],
        "looks": [{"shapes": [
            rect(0, 0, 120, 52, radius=14, fill=fill, stroke=edge, strokeWidth=2),
            text(label, 2, 6, 116, 40, font=font, size=20, color=ink, bold=True),
        ]}],
    }


def symbols():
    out = shared_symbols()
    for lang, looks in LISTS.items():
        out[f"LevelStrip{lang}"] = strip(lang)
        out[f"LevelListHeader{lang}"] = header(lang)
        out[f"LevelListHelpButton{lang}"] = button(looks["helpText"], looks["font"], GOLD,
                                                   "#C98E1C", "#3B2A05")
        out[f"LevelListBackButton{lang}"] = button(looks["backText"], looks["font"], BROWN,
                                                   "#5A360B", "#FFFFFF")
        for n in range(1, ITEMS + 1):
            out[f"LevelButton{lang}{n}"] = level_button(lang, n)
    return {"symbols": out}


def placements():
    scenes = []
    for lang, looks in LISTS.items():
        placed = [
            {"name": "levelListBackground", "symbol": "LevelListBackground", "at": [0, 0]},
            # The strip starts below the header, which covers it as it scrolls up.
            {"name": looks["strip"], "symbol": f"LevelStrip{lang}", "at": [0, 120]},
            {"name": "levelListHeader", "symbol": f"LevelListHeader{lang}", "at": [0, 0]},
            {"name": looks["back"], "symbol": f"LevelListBackButton{lang}", "at": [12, BUTTON_Y]},
            {"name": looks["help"], "symbol": f"LevelListHelpButton{lang}", "at": [180, BUTTON_Y]},
        ]
        if looks["exit"]:
            placed.append({"name": "exit_btn", "symbol": "ExitButton", "at": [348, BUTTON_Y]})
        placed.append({"name": "waitPanelS", "symbol": "SymbolWiteP_1121", "at": [208, 368]})
        for p in placed:
            p["positions"] = [4]
        scenes.append({"scene": looks["scene"], "placed": placed})
    return {"scenes": scenes}


def scalar_or_row(value):
    return not isinstance(value, (dict, list)) or (
        isinstance(value, list) and all(not isinstance(v, (dict, list)) for v in value))


def one_line(value):
    """Shapes, children and placements print on one line each; what holds them is spread out."""
    if isinstance(value, dict):
        return all(scalar_or_row(v) or (isinstance(v, dict) and all(map(scalar_or_row,
                                                                        v.values())))
                   for v in value.values())
    return scalar_or_row(value)


def dumps(value, indent=0):
    if one_line(value):
        return json.dumps(value, ensure_ascii=False)
    pad, inner = " " * indent, " " * (indent + 1)
    if isinstance(value, dict):
        items = [f"{inner}{json.dumps(k, ensure_ascii=False)}: {dumps(v, indent + 1)}"
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + dumps(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"


def write(path, data):
    path.write_text(dumps(data) + "\n", encoding="utf-8")


if __name__ == "__main__":
    write(ROOT / "assets/symbols/level_lists.json", symbols())
    write(ROOT / "assets/placements/level_lists.json", placements())
