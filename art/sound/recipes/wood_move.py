"""The heavy crate (or the cabinet's wide drawer) pulled out over the boards:
a low, juddering drag as it sticks and slips under its weight, slowing to a
stop with no knock at the end."""
from lib import *

FILE = "wood_move.wav"
SEED = 1304
RATE = 22050


def make(rng):
    d = 0.6
    e = ramp(d, [(0, 0.5), (0.04, 1), (0.35, 0.9), (d, 0)])
    # dragged, it grabs and lets go a few dozen times a second, slower as it stops
    judder = creak(rng, d, (32, 14), 120, "wood", q=8, jitter=0.3, env=e, bright=1200)
    s = slide(rng, d, 70, 1100, 100, "wood", 1.2, e)
    settle = lp(clap(rng, 110, hard=0.3, damp=1.5), 900, 2)
    return room(seq(1.2, [(0, s, 0.6), (0, judder, 0.7), (d - 0.03, settle, 0.15)]), 0.3)
