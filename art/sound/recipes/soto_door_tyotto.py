"""The locked outside door shaken: the heavy leaf thumps against its bolt."""
from lib import *

FILE = "soto_door_tyotto.wav"
SEED = 1419


def make(rng):
    return room(seq(0.6, [(0, strike(rng, "wood", 90, 0.5, thud=0.9), 1.0), (0.01, latch(rng, 1300, "iron", n=1), 0.3),
                          (0.09, strike(rng, "wood", 95, 0.5, thud=0.7), 0.6)]), 0.3)
