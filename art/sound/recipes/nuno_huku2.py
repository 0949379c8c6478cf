"""Under the squeaks: the damp cloth rubbing across the glass."""
from lib import *

FILE = "nuno_huku2.wav"
SEED = 1503
RATE = 22050
LEVEL = -22


def make(rng):
    d = 2.6
    e = (0.3 + 0.7 * np.abs(np.cos(np.pi * tt(d) / 0.42)) ** 1.5) * ramp(d, [(0, 1), (2.3, 1), (d, 0)])
    return room(rustle(rng, d, "cloth", e, rate=1800))
