"""The small wooden box's lid lifted open: a light lid ticking off its rim."""
from lib import *

FILE = "wood_tyotto.wav"
SEED = 1309


def make(rng):
    return room(seq(0.5, [(0, strike(rng, "wood", 520, 0.6), 0.7), (0.03, creak(rng, 0.15, (90, 140), 900, "wood"), 0.25),
                          (0.18, strike(rng, "wood", 470, 0.5), 0.5)]))
