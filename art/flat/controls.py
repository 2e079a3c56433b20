"""Arrows, buttons and the item bar: ivory on dark at rest, lit in gold while pressed."""

import glyphs
from canvas import BLACK, BRASS, GOLD, INK, IVORY, SEPIA, SLATE, TEAL, Canvas, faded, radial, vertical

SLOT = 48

# Picture at rest, picture while pressed, size, sign.
MEDALLIONS = [
    ("UI/btn_home1", "UI/btn_home2", 55, glyphs.menu),
    ("UI/btn_hint1", "UI/btn_hint2", 48, glyphs.bulb),
    ("UI/btn_bbs1", "UI/btn_bbs2", 55, glyphs.speech),
    ("UI/btn_remove_002_4848", "UI/btn_remove_002_over_4848", 50, glyphs.cross),
    ("UI/btn_back_4848", "UI/btn_back_over_4848", 50, glyphs.back),
    ("UI/answer2", "UI/answer1", 70, glyphs.answer),
    ("itemPanel/peke_w_5050", "itemPanel/peke_over_5050", 50, glyphs.cross),
    ("itemPanel/btn_change_5050", "itemPanel/btn_change_over_5050", SLOT, glyphs.swap),
]

# The small buttons of the menu fill more of their pictures, to stay easy to hit.
MENU_BUTTON = 35
MENU_BUTTON_RADIUS = 15.5


def face(c, pressed, top, bottom):
    """Paints the current path as the face of a button; returns the colour for its sign."""
    shades = (GOLD, BRASS) if pressed else (faded(SLATE, 0.94), faded(INK, 0.94))
    c.filled(vertical(top, bottom, *shades), keep=True)
    c.stroked(SEPIA if pressed else vertical(top, bottom, GOLD, BRASS, SEPIA), 0.9)
    return INK if pressed else IVORY


def medallion(width, glyph, pressed=False, radius=None, height=None):
    c = Canvas(width, height or width)
    radius = radius or width * 0.35
    with c.centred():
        paint = face(c.circle(0, 0, radius), pressed, -radius, radius)
        c.circle(0, 0, radius * 0.88).stroked(faded(paint, 0.13), 0.4)
    with c.centred(radius / 18):
        glyph(c, paint)
    return c.halo(BLACK, 1.4, 0.55, drop=0.6)


def muted_switch():
    """Hollow, so that on and off differ by more than their signs."""
    c = Canvas(MENU_BUTTON, MENU_BUTTON)
    with c.centred():
        c.circle(0, 0, MENU_BUTTON_RADIUS).filled(faded(SEPIA, 0.1), keep=True).stroked(
            faded(SEPIA, 0.7), 0.9
        )
    with c.centred(MENU_BUTTON_RADIUS / 18):
        glyphs.sound_off(c, SEPIA)
    return c


def _chevron(c):
    c.polygon(
        (9, 0),
        (2, -5, -3, -11, -8, -18),
        (-7, -10, -4.5, -4, -1.5, 0),
        (-4.5, 4, -7, 10, -8, 18),
        (-3, 11, 2, 5, 9, 0),
    )


def _u_turn(c):
    c.polygon(
        (-19, 7),
        (-6, -2.5),
        (-7.5, 4),
        (6, 4.5, 14, 1.5, 14, -3.5),
        (14, -9, 5, -12, -8, -13),
        (8, -15.5, 20, -11, 20, -3),
        (20, 6.5, 7, 10.5, -7.5, 10.2),
        (-6, 16.5),
    )


def arrow(size, outline, pressed=False, **placing):
    """A dark rim keeps it clear on snow, as its ivory does in the dark."""
    c = Canvas(*size)
    with c.centred(**placing):
        outline(c)
        c.stroked(faded(INK, 0.9), 2.6, keep=True).filled(GOLD if pressed else IVORY)
    return c.halo(GOLD, 2.6, 1.5) if pressed else c.halo(BLACK, 2, 0.6)


ARROWS = {
    "Right": ((45, 60), _chevron, {}),
    "Bottom": ((60, 45), _chevron, {"turn": 90}),
    "Left": ((45, 60), _chevron, {"turn": 180}),
    "Top": ((60, 45), _chevron, {"turn": 270}),
    "Reverse": ((65, 45), _u_turn, {"mirrored": True}),
    "ReverseL": ((65, 45), _u_turn, {}),
}


def plate(width, height, pressed, margin=2):
    c = Canvas(width, height)
    paint = face(c.inset(margin, 6), pressed, 0, height)
    c.inset(margin + 2.2, 4).stroked(faded(paint, 0.13), 0.4)
    return c, paint


def item_button(width, pressed):
    c, paint = plate(width, SLOT, pressed, margin=5)
    with c.at(width / 2 - 8, SLOT / 2 + 0.5, 1.1):
        glyphs.satchel(c, paint)
    for turn in (0, 180):
        with c.at(width / 2 + 17, SLOT / 2, turn=turn):
            c.line((-3.5, -3), (0, -6.5), (3.5, -3)).stroked(INK if pressed else BRASS, 1.6)
    return c


def label_button(pressed):
    """Carries a white label, so it stays dark when pressed."""
    c, _ = plate(120, 40, False)
    if pressed:
        c.inset(2, 6).filled(vertical(0, 40, SEPIA, faded(SEPIA, 0.6)), keep=True).stroked(GOLD, 1.4)
    return c.halo(BLACK, 1, 0.5)


def item_bar():
    """The slots are a middle tone, so that dark iron and pale paper both stand out."""
    c = Canvas(480, 50)
    c.inset(0).filled(vertical(0, 50, SLATE, INK))
    for left in range(0, c.width, SLOT):
        c.box(left + 2, 3.5, SLOT - 4, 44, 4)
        c.filled(radial(left + SLOT / 2, 23, 34, (0.40, 0.50, 0.50), (0.27, 0.37, 0.38), SLATE), keep=True)
        c.stroked(faded(BRASS, 0.35), 0.6)
    return c.box(0, 0, c.width, 1).filled(BRASS)


def selection_frame():
    c = Canvas(SLOT, SLOT)
    c.inset(1.8, 4.5).stroked(GOLD, 2)
    return c.halo(GOLD, 1.4, 1.1)


def promotion(pressed):
    c, paint = plate(72, 72, pressed, margin=8)
    for x, y in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        c.box(27.5 + 10 * x, 27.5 + 10 * y, 17, 17, 3.5).filled(faded(SEPIA, 0.35) if pressed else TEAL)
    for x, y, glyph in (
        (26, 26, glyphs.keyhole),
        (46, 26, glyphs.snowflake),
        (26, 46, glyphs.question),
        (46, 46, glyphs.bulb),
    ):
        with c.at(x, y, 0.55):
            glyph(c, paint)
    return c.halo(BLACK, 2, 0.6, drop=1)


def donation_button(rim, ground, purchased=False):
    """Hollow: its price label lies beneath it."""
    c = Canvas(100, 50)
    c.inset(3, 6).filled(ground, keep=True).stroked(rim, 1.3)
    if purchased:
        c.circle(90, 10, 8).filled(GOLD)
        with c.at(90, 10, 0.55):
            glyphs.tick(c, INK)
    return c


def _paired():
    for pressed in (False, True):
        over = "_over" if pressed else ""
        for *names, size, glyph in MEDALLIONS:
            yield names[pressed], medallion(size, glyph, pressed)
        for name, glyph in (("credit", glyphs.information), ("help", glyphs.question)):
            yield f"UI/btn_{name}{1 + pressed}", medallion(MENU_BUTTON, glyph, pressed, MENU_BUTTON_RADIUS)
        for name, (size, outline, placing) in ARROWS.items():
            yield f"UI/arrow{name}{over}", arrow(size, outline, pressed, **placing)
        yield f"UI/item_btn{1 + pressed}", item_button(96, pressed)
        yield f"UI/item_btn{3 + pressed}", item_button(72, pressed)
        yield f"UI/btn_mordel2_icon{over or 1}", promotion(pressed)
        yield f"itemPanel/back_00{2 + pressed}", label_button(pressed)


def _single():
    yield "UI/arrowReverse1", arrow((90, 100), _u_turn, scale=1.45)
    yield "UI/btn_lrft", medallion(40, glyphs.anticlockwise, radius=17, height=60)
    yield "UI/btn_right", medallion(40, glyphs.clockwise, radius=17, height=60)
    yield "UI/btn_peke_1_4646", medallion(46, glyphs.cross)
    yield "UI/sound_on_9080", medallion(MENU_BUTTON, glyphs.sound_on, radius=MENU_BUTTON_RADIUS)
    yield "UI/sound_off_9080", muted_switch()
    yield "UI/donation_1", donation_button(BRASS, faded(IVORY, 0.06))
    yield "UI/donation_2", donation_button(GOLD, faded(GOLD, 0.3))
    yield "UI/donation_3", donation_button(faded(IVORY, 0.4), faded(INK, 0.45), purchased=True)
    yield "itemPanel/itemPanel_48050", item_bar()
    yield "itemPanel/frame_5050", selection_frame()


def pictures():
    for name, canvas in (*_paired(), *_single()):
        yield f"img/{name}.png", canvas
    yield "gen/gdpr/close.png", medallion(25, glyphs.cross, radius=11)
