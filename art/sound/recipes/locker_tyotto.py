"""A locked sheet-iron door tugged: the panel flexes and rattles on its catch."""
from lib import *

FILE = "locker_tyotto.wav"
SEED = 1228


def make(rng):
    ev = [(0, strike(rng, "metal", 160, 0.6, q=120), 0.7)] + [(0.03 * i, strike(rng, "iron", 780 * rng.uniform(0.9, 1.1), 0.8), 0.7 ** i) for i in range(4)]
    ev.append((0.12, strike(rng, "metal", 165, 0.6, q=120), 0.5))
    return room(seq(0.9, ev))
