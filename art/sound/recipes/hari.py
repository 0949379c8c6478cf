"""The needle pushed into the pinhole: a tiny click deep inside, and the board's catch letting go."""
from lib import *

FILE = "hari.wav"
SEED = 1311


def make(rng):
    return room(seq(0.6, [(0, scrape(rng, 0.05, 3000, 10000, "metal", 4000), 0.25), (0.05, strike(rng, "metal", 4200, 0.95, q=200), 0.6),
                          (0.16, strike(rng, "wood", 600, 0.7), 1.0), (0.18, latch(rng, 2300), 0.3)]))
