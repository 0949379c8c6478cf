"""Under the shelf's rattle: its lock's tongue knocking in the keeper plate."""
from lib import *

FILE = "shelf_tyotto2.wav"
SEED = 1216


def make(rng):
    return room(seq(0.4, [(0.01, latch(rng, 1600, "iron", n=1), 1.0), (0.07, latch(rng, 1500, "iron", n=1), 0.6)]))
