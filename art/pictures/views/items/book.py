"""The book's close-up: its cover, its lock and its four spreads."""

from kit import stage
from kit.camera import around
from kit.view import view
from props import book
from props.open_book import UNIT, open_book
from sets import showcase

COVER = showcase.Frame((264, 176), (240, 96))
CLASP = COVER(225, 58, 130, 76)


@view(canvas=COVER.size, samples=32)
def book_cover(lock="shut"):
    book.book(lock)
    showcase.light(showcase.head_on(COVER(240, 96), book.HEIGHT / 158, (0.2, -0.05), 0.7))


book_cover.picture("item/item_book10.png")
# Plain crops: each must hide the others, over which the game draws it.
book_cover.picture("item/item_book11.png", CLASP)
book_cover.picture("item/item_book3.png", CLASP, lock="sprung")
book_cover.picture("item/item_book4.png", CLASP, lock="undone")

LOCK = showcase.Frame((330, 220), (240, 110))
DIAL_PITCH = 37


@view(canvas=LOCK.size, samples=20, vignette=0.35)
def book_lock(lock="shut", buttons=False):
    """Seen square on, since the game lays the letters and the buttons over it in a regular grid."""
    model = book.book(lock)
    model.location = (-book.LOCK_AT, 0.006, 0)
    for part in stage.family(model):
        part.hide_render = stage.has_tag(part, ("up", "down")) and not buttons
    unit = (book.DIALS[1] - book.DIALS[0]) / DIAL_PITCH
    showcase.light(showcase.head_on(LOCK(241, 110.5), unit, distance=0.5), strength=1.15)


book_lock.picture("item/item_book1.jpg")
book_lock.overlay("item/item_book2.jpg", LOCK(320, 60, 85, 100), fade=4, lock="sprung")
book_lock.cutout("item/item_book1.png", around(LOCK(222.5, 70), 28, 24), "up", buttons=True)
book_lock.cutout("item/item_book2.png", around(LOCK(222.5, 151), 28, 24), "down", buttons=True)

SPREAD = showcase.Frame((270, 180), (239.5, 99.6))


def _lay_open(spread, pages_in, key, zoom=1):
    open_book(spread, pages_in, key)
    middle = (SPREAD.size[0] * zoom / 2, SPREAD.size[1] * zoom / 2)
    showcase.light(showcase.head_on(middle, UNIT / zoom, distance=0.9), strength=1.5)


@view(canvas=SPREAD.size, samples=16)
def book_spread(spread=1, key=False):
    _lay_open(spread, 0, key)


book_spread.picture("item/item_book5.png")
for number, name in ((2, "book12"), (3, "book13"), (4, "book14")):
    book_spread.picture(f"item/item_{name}.png", spread=number)
book_spread.overlay(
    "item/item_book6.jpg", around(SPREAD(290.3, 108.9), 83.53, 102.66), {"spread": 4}, 4, key=True
)


@view(canvas=(540, 360), samples=8)
def book_mended(pages_in=1):
    """Twice as fine as the other spreads, because the warps zoom into it."""
    _lay_open(1, pages_in, False, zoom=2)


book_mended.picture("item/item_book7.png")
book_mended.picture("item/item_book8.png", pages_in=2)
