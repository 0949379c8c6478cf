"""The connecting door's key turned: the bit drags through the wards, then the bolt is thrown with a clack."""
from lib import *

FILE = "key2.wav"
SEED = 1201


def make(rng):
    sc = scrape(rng, 0.22, 900, 7000, "iron", 1400)
    bolt = strike(rng, "iron", 520, 0.8, thud=0.4)
    tick = latch(rng, 3100)
    x = seq(0.7, [(0, sc, 0.6), (0.0, tick, 0.4), (0.2, bolt, 1.0), (0.23, latch(rng, 1900), 0.4)])
    return room(x)
