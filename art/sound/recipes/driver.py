"""The screwdriver put together: the bit slides into the grip and clicks in."""
from lib import *

FILE = "driver.wav"
SEED = 1329


def make(rng):
    return room(seq(0.4, [(0, scrape(rng, 0.08, 1500, 7000, "metal", 2500), 0.35), (0.08, strike(rng, "metal", 2300, 0.9, q=150), 1.0),
                          (0.085, strike(rng, "plastic", 700, 0.7), 0.4)]))
