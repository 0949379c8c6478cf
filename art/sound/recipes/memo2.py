"""Paper pieces put together: a short crinkle as the torn edges meet."""
from lib import *

FILE = "memo2.wav"
SEED = 1324


def make(rng):
    e = ramp(0.3, [(0, 0), (0.03, 1), (0.2, 0.5), (0.3, 0)])
    return room(rustle(rng, 0.3, "paper", e, rate=900))
