"""The elevator, the shutter's crank and the chain hoist: everything that sounds in the shaft."""

from catalogue import HEAVY, SMALL, SOLID, effect
from dsp import mix, pitched, shaped
from mastering import SHAFT, placed
from models import CABIN, CABINET, CAST_IRON, DYING, HELD, IRON_BAR, LINK, LOCK, SPRING, STEEL_BOX
from models import STEEL_DOOR
from models import air, bounce, creak, grains, jingle, knocks, latch, motor, ratchet, scrape, strike

HOIST_RUN = 6.35  # seconds for which the hoist's chain moves
CRANK_TURN = 1.5  # seconds; the crank makes four turns


def in_shaft(*layers):
    return placed(mix(*layers), SHAFT, 0.3)


def heavy_chain(seconds, rate, effort):
    slower = 0.6
    return pitched(jingle(LINK, seconds * slower, rate / slower, effort), slower)


@effect(SOLID)
def ev_lever_sound():
    """The cabin's lever goes down in 0.25 s."""
    return mix(
        (0, 0.5, ratchet(LOCK, 0.2, 18)),
        (0, 0.15, creak(SPRING, 0.24, (60, 160))),
        (0.24, 1, strike(CAST_IRON, 3500)),
    )


@effect(SOLID)
def ev_lever2_sound():
    """A lever springs back."""
    return mix(
        (0, 0.6, latch(LOCK, 0.03)),
        (0.04, 0.35, strike(SPRING)),
        (0.05, 0.15, scrape(CAST_IRON, 0.26, 600, 4000)),
        (0.31, 0.9, bounce(CAST_IRON, 0.055, 3, 3000)),
    )


@effect(SOLID)
def ev_door1_sound():
    """The cabin door rolls along its track, until `elevator_start_sound` stops it."""
    return in_shaft(
        (0, 0.7, scrape(CABINET, 1.05, 90, 1500, (0.3, 0.9, 1, 1, 0.8, 0), bumps=30)),
        (0, 0.45, jingle(LOCK, 0.95, 32, (0.6, 1, 1, 0.4))),
        (0.3, 0.12, creak(STEEL_BOX, 0.5, (800, 1050, 900))),
    )


@effect(SOLID)
def elevator_start_sound():
    """The door meets its stop and is locked, shut or open."""
    return in_shaft((0, 0.3, latch(LOCK, 0.05)), (0.12, 1, bounce(CABINET, 0.08, 3, 2200)))


@effect(HEAVY)
def elevator_stop_sound():
    """The brake lets go or bites, and the load jolts."""
    return in_shaft(
        (0, 0.5, latch(CAST_IRON, 0.04)),
        (0.04, 1, bounce(CABIN, 0.17, 3, 1600)),
        (0.08, 0.18, heavy_chain(0.6, 28, DYING)),
    )


def _ride(seconds):
    speed = (0.25, 0.85, 1, 1, 1, 1, 1, 0.9, 0.5, 0)
    return in_shaft(
        (0, 1, motor(seconds, speed)),
        (0, 0.5, scrape(CABIN, seconds, 50, 900, speed, bumps=14)),
        (0.1, 0.45, heavy_chain(seconds - 0.2, 26, HELD)),
        (0.35, 0.5, ratchet(STEEL_DOOR, seconds - 0.7, 1.9, 1500)),
    )


@effect(SOLID)
def elevator_sound1():
    """Half a ride."""
    return _ride(1.9)


@effect(SOLID)
def elevator_sound2():
    """A whole ride, up to the brake."""
    return _ride(3.25)


# The game starts both halves of the collision 0.4 s before the cabin is seen to strike.
IMPACT = 0.4


@effect(HEAVY + 1)
def elevator_butukaru_sound():
    """The cabin grazes the iron bar, then lands on it."""
    return in_shaft(
        (0, 0.16, scrape(CABIN, IMPACT, 200, 3000, (0.3, 0.5, 1))),
        (IMPACT, 1, bounce(CABIN, 0.26, 4, 1800)),
        (IMPACT, 0.6, bounce(IRON_BAR, 0.26, 3, 7000)),
        (IMPACT, 0.35, grains(0.25, 500, 300, 4000, DYING, size=0.02)),
    )


@effect(SOLID)
def elevator_butukaru_sound2():
    """Steel shrieks; then the cabin groans and sheds grit for as long as it shakes."""
    return in_shaft(
        (0, 0.5, creak(IRON_BAR, IMPACT + 0.1, (900, 1250, 1150), (0.2, 0.6, 1, 0))),
        (IMPACT, 1, heavy_chain(2.0, 45, DYING)),
        (IMPACT + 0.35, 0.45, creak(CABIN, 2.0, (120, 70, 95, 45, 22))),
        (IMPACT + 0.1, 0.25, grains(2.2, 60, 1200, 6000, DYING)),
    )


@effect(SOLID)
def ev_ura_door_sound():
    """The shutter lifts a finger's width and falls back."""
    return in_shaft(
        (0, 0.5, jingle(STEEL_BOX, 0.3, 36, (1, 0.5, 0.7))),
        (0.33, 0.8, bounce(CABINET, 0.05, 3, 2500)),
    )


@effect(SOLID)
def crank_handle_sound6():
    """Iron is fitted to iron."""
    return in_shaft((0, 0.3, scrape(CAST_IRON, 0.14, 700, 5000)), (0.12, 1, latch(CAST_IRON, 0.05)))


@effect(SOLID)
def crank_handle_sound3():
    """The crank's pawl, with a squeak in every turn."""
    squeaks = [(0.55 + CRANK_TURN * i, 0.2, creak(CAST_IRON, 0.55, (300, 620, 480))) for i in range(4)]
    return in_shaft(
        (0, 0.6, strike(CAST_IRON, 3000)),
        (0.1, 1, shaped(ratchet(LOCK, 4 * CRANK_TURN, 12 / CRANK_TURN), (1, 0.65) * 4 + (1,))),
        (0.1 + 4 * CRANK_TURN, 0.9, latch(CAST_IRON)),
        *squeaks,
    )


@effect(SMALL)
def crank_handle_sound5():
    """The shutter's slats roll up, fastest half-way, and come to rest."""
    pace = (0.15, 0.5, 0.85, 1, 0.85, 0.5, 0.1)
    return in_shaft(
        (0, 0.7, scrape(STEEL_DOOR, 6.3, 70, 1300, pace, bumps=18)),
        (0.3, 0.6, jingle(CABINET, 6, 16, pace)),
        (6.25, 0.6, strike(STEEL_DOOR, 1200)),
    )


@effect(HEAVY)
def lever_sound2():
    """The hoist's big lever is thrown, and its motor takes up the slack."""
    return in_shaft(
        (0, 0.6, latch(LOCK, 0.03)),
        (0.02, 0.3, creak(CAST_IRON, 0.15, (90, 260))),
        (0.16, 1, bounce(CAST_IRON, 0.05, 2, 3500)),
        (0.16, 0.7, strike(STEEL_DOOR, 900)),
        (0.3, 0.25, motor(0.9, (0, 0.7, 0.8, 0))),
    )


@effect(SOLID, seconds=HOIST_RUN / 4)
def chain_sound2():
    """One turn of the hoist's wheel, heard four times in a row: a link drops into each pocket."""
    turn = HOIST_RUN / 4
    pockets = [(turn * i / 8, 0.7 if i % 2 else 1) for i in range(8)]
    return mix(
        (0, 1, knocks(CAST_IRON, *pockets, hardness=3000)),
        (0.06, 0.4, knocks(LOCK, *pockets)),
        (0, 0.2, motor(turn, (0.8, 0.8))),
    )


@effect(SOLID, seconds=3.0)
def chain_sound():
    """The running chain, heard twice in a row."""
    effort = (0.7, 1, 0.8, 1, 0.9, 1, 0.7)
    return in_shaft(
        (0, 1, heavy_chain(2.95, 70, effort)),
        (0, 0.45, jingle(LINK, 2.95, 45, effort)),
        (0, 0.08, air(2.95, (1500, 1900, 1500), HELD)),
    )
