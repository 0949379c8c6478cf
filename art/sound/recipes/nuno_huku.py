"""The wet cloth wiping the picture's glass: squeaking strokes to and fro."""
from lib import *

FILE = "nuno_huku.wav"
SEED = 1502
LEVEL = -21


def make(rng):
    d = 2.6
    ev = []
    for i in range(6):
        t = 0.42 * i
        sq = creak(rng, 0.3, (700 + 60 * i, 950), 1800, "glass", q=60, jitter=0.05, env=np.sin(np.pi * tt(0.3) / 0.3))
        ev += [(t, sq, 0.5), (t, rustle(rng, 0.08, "cloth"), 0.35)]   # each stroke starts with the cloth's touch
    return room(seq(d + 0.2, ev))
