"""The hemp rope threaded through the needle's eye: fibres drawn through with a rough whisper."""
from lib import *

FILE = "hari_ito.wav"
SEED = 1514


def make(rng):
    d = 0.6
    return room(rustle(rng, d, "rope", ramp(d, [(0, 0), (0.1, 1), (0.5, 0.8), (d, 0)])))
