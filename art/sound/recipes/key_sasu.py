"""A key pushed into a keyhole: the bit scrapes in over the pins, which click."""
from lib import *

FILE = "key_sasu.wav"
SEED = 1217


def make(rng):
    sc = scrape(rng, 0.18, 1200, 8000, "brass", 2400, env=ramp(0.18, [(0, 0.4), (0.15, 1), (0.18, 0)]))
    ev = [(0, sc, 0.5)] + [(0.03 + 0.04 * i, latch(rng, 3000 + 200 * i, "brass", n=1), 0.4) for i in range(3)]
    ev.append((0.17, strike(rng, "brass", 1500, 0.8, q=200), 0.6))
    return room(seq(0.5, ev))
