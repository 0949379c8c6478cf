"""A locked shelf's doors tugged: the two leaves rattle in their frame."""
from lib import *

FILE = "shelf_tyotto.wav"
SEED = 1215


def make(rng):
    ev = [(0.025 * i + 0.004 * rng.uniform(), strike(rng, "wood", 300 * rng.uniform(0.9, 1.1), 0.6), 0.8 ** i) for i in range(6)]
    return room(seq(0.5, ev))
