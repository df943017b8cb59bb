#!/usr/bin/env python3
"""Writes the looks and placement of the crossword's stage list.

The list is a tall strip of 40 stage cards that scrolls between a header and a bar of the back,
help and exit buttons, which stands just above the banner at the bottom. Each card reads from the
right: the stage number, the caption with the three stars under it, the lock and the done mark.
The output is committed; run this again after a change:  python3 tools/level_lists/make_stage_list.py
"""

from make_level_lists import ROOT, ellipse, item_strip, rect, text, write

STAGES = 40
PITCH = 139          # strip pixels from one card to the next: the last clears the bar at -4900
FIRST = 12           # the first card's top within the strip
CARD_X, CARD_W, CARD_H = 20, 440, 128
STRIP_W = 480
HEADER_H = 112
BAR_Y, BAR_H = 670, 130  # to the bottom, where the banner takes the last 60 pixels
BUTTON_Y = BAR_Y + 10
STAR = 44

SKY = "#EEF4FB"
BLUE = "#3A6EA5"
NAVY = "#274C74"
CARD = "#23446A"
CARD_EDGE = "#16304D"
GOLD = "#F2B134"
GOLD_EDGE = "#C98E1C"
GOLD_INK = "#3B2A05"
MINT = "#9FD8B5"


def padlock(x, y, body, ink, raised):
    """A padlock 48 wide whose top-left is (x, y); a raised shackle stands free of the body."""
    lift = 14 if raised else 0
    shapes = [ellipse(x + 8, y - lift, 32, 44, stroke=body, strokeWidth=7)]
    if raised:
        shapes.append(rect(x + 30, y + 22 - lift, 14, 18, fill=CARD))
    return shapes + [
        rect(x, y + 24, 48, 38, radius=8, fill=body),
        ellipse(x + 19, y + 34, 10, 14, fill=ink),
    ]


def stage_symbols():
    return {
        "StageListBackground": {
            "kind": "graphic", "size": [480, 800], "mouse": False,
            "looks": [{"shapes": [rect(0, 0, 480, 800, fill=SKY)]}],
        },
        "StageListHeader": {
            "kind": "graphic", "size": [480, HEADER_H], "mouse": False,
            "looks": [{"shapes": [
                rect(0, 0, 480, HEADER_H, fill=BLUE),
                rect(0, HEADER_H - 4, 480, 4, fill=NAVY),
                text("الكلمات المتقاطعة", 0, 8, 480, 52, font="arabic", size=32,
                     color="#FFFFFF", bold=True),
                text("اختر مرحلة", 0, 60, 480, 40, font="arabic", size=22, color="#DCE8F5"),
            ]}],
        },
        "StageListButtonBar": {
            "kind": "graphic", "size": [480, BAR_H], "mouse": False,
            "looks": [{"shapes": [rect(0, 0, 480, BAR_H, fill=BLUE),
                                  rect(0, 0, 480, 4, fill=NAVY)]}],
        },
        # Two states, both still: 1 not earned (an empty slot), 2 earned.
        "StageStar": {
            "kind": "graphic", "size": [STAR, STAR], "states": 2, "stops": "all", "mouse": False,
            "looks": [
                {"from": 1, "shapes": [{"picture": "pictures/star_slot.svg",
                                        "rect": [0, 0, STAR, STAR]}]},
                {"from": 2, "shapes": [{"picture": "pictures/star.svg",
                                        "rect": [0, 0, STAR, STAR]}]},
            ],
        },
        # Two states, both still: 1 locked (the card washed out under a closed padlock), 2 open.
        "StageLock": {
            "kind": "graphic", "size": [CARD_W, CARD_H], "states": 2, "stops": "all",
            "mouse": False,
            "looks": [
                {"from": 1, "shapes": [rect(0, 0, CARD_W, CARD_H, radius=18, fill=SKY + "B8")] +
                    padlock(100, 34, NAVY, SKY, raised=False)},
                {"from": 2, "shapes": padlock(100, 34, MINT, CARD, raised=True)},
            ],
        },
    }


def caption(n):
    # The list only ever turns it green (0x1FF700), which reads well on the dark card.
    return {
        "kind": "text", "size": [220, 50], "mouse": False, "initialText": f"المرحلة {n}",
        "text": {"font": "arabic", "size": 28, "color": "#FFFFFF", "bold": True, "align": "end"},
    }


def stage_button(n):
    # Stars from the right, in reading order: the first is earned first.
    stars = [{"name": f"star_{k}", "symbol": "StageStar", "at": [332 - k * (STAR + 4), 68]}
             for k in (1, 2, 3)]
    return {
        "kind": "graphic", "size": [CARD_W, CARD_H],
        "looks": [{"shapes": [
            rect(0, 0, CARD_W, CARD_H, radius=18, fill=CARD, stroke=CARD_EDGE, strokeWidth=2),
            ellipse(344, 22, 84, 84, fill=GOLD, stroke=GOLD_EDGE, strokeWidth=3),
            text(str(n), 344, 22, 84, 84, font="sans", size=36, color=GOLD_INK, bold=True),
        ]}],
        "children": stars,
    }


def strip():
    def item(n, top):
        return [
            {"name": f"Button_P{n}", "symbol": f"StageButton{n}", "at": [CARD_X, top]},
            {"name": f"TEXT{n}", "symbol": f"StageCaption{n}", "at": [CARD_X + 112, top + 12]},
            # The word search's done mark: one look for a finished level or stage.
            {"name": f"E_{n}", "symbol": "LevelDoneMark", "at": [CARD_X + 20, top + 34]},
            {"name": f"Lock_{n}", "symbol": "StageLock", "at": [CARD_X, top]},
        ]
    return item_strip(STAGES, FIRST, PITCH, STRIP_W, SKY, item)


def button(label, fill, edge, ink):
    return {
        "kind": "button", "size": [120, 52],
        "looks": [{"shapes": [
            rect(0, 0, 120, 52, radius=14, fill=fill, stroke=edge, strokeWidth=2),
            text(label, 2, 6, 116, 40, font="arabic", size=20, color=ink, bold=True),
        ]}],
    }


def symbols():
    out = stage_symbols()
    out["StageStrip"] = strip()
    out["StageHelpButton"] = button("مساعدة", GOLD, GOLD_EDGE, GOLD_INK)
    out["StageBackButton"] = button("رجوع", NAVY, "#1A3552", "#FFFFFF")
    for n in range(1, STAGES + 1):
        out[f"StageButton{n}"] = stage_button(n)
        out[f"StageCaption{n}"] = caption(n)
    return {"symbols": out}


def placements():
    placed = [
        {"name": "stageListBackground", "symbol": "StageListBackground", "at": [0, 0]},
        # The strip starts below the header, which covers it as it scrolls up.
        {"name": "bl_Crossword", "symbol": "StageStrip", "at": [0, 120]},
        {"name": "stageListHeader", "symbol": "StageListHeader", "at": [0, 0]},
        {"name": "stageListButtonBar", "symbol": "StageListButtonBar", "at": [0, BAR_Y]},
        {"name": "RETERN", "symbol": "StageBackButton", "at": [12, BUTTON_Y]},
        {"name": "button_E", "symbol": "StageHelpButton", "at": [180, BUTTON_Y]},
        {"name": "exit_btn", "symbol": "ExitButton", "at": [348, BUTTON_Y]},
    ]
    for p in placed:
        p["positions"] = [1]
    return {"scenes": [{"scene": "Crossword_puzzle", "placed": placed}]}


if __name__ == "__main__":
    write(ROOT / "assets/symbols/stage_list.json", symbols())
    write(ROOT / "assets/placements/stage_list.json", placements())
