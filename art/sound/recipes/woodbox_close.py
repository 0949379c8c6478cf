"""The small wooden box's lid shut: a neat, hollow wooden clap."""
from lib import *

FILE = "woodbox_close.wav"
SEED = 1310


def make(rng):
    return room(seq(0.5, [(0, strike(rng, "wood", 330, 0.6, thud=0.3), 1.0), (0.02, strike(rng, "wood", 760, 0.7), 0.3)]))
