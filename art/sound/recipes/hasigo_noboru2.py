"""Under the climbing steps: the ladder's joints creaking with the weight."""
from lib import *

FILE = "hasigo_noboru2.wav"
SEED = 1319
RATE = 22050


def make(rng):
    ev = [(0.25 * i + 0.05, creak(rng, 0.18, (50, 30), 300, "pine"), 0.8) for i in range(4)]
    return room(seq(1.4, ev), 0.3)
