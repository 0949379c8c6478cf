"""The chest's heavy lid shut: it lands with a deep hollow
thud of the big box, its iron hasp giving a small clink."""
from lib import *

FILE = "treasure_close.wav"
SEED = 1220


def make(rng):
    return room(seq(0.7, [(0, clap(rng, 200, cavity=120, hard=0.5), 1.0),
                          (0.005, strike(rng, "iron", 2400, 0.9, q=60), 0.12)]), 0.3)
