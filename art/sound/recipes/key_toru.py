"""The small shelf key turned: a brisk brass click of the little lock."""
from lib import *

FILE = "key_toru.wav"
SEED = 1218


def make(rng):
    return room(seq(0.5, [(0, scrape(rng, 0.1, 1500, 8000, "brass", 2600), 0.3), (0.08, strike(rng, "brass", 1100, 0.85, q=200), 1.0),
                          (0.1, latch(rng, 2700, "brass"), 0.4)]))
