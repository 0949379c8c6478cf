"""The small wooden box's lid shut: a light lid that claps down, bounces once on its edge and
settles, with the box's small hollow behind it."""
from lib import *

FILE = "woodbox_close.wav"
SEED = 1310


def make(rng):
    return room(seq(0.5, [(0, clap(rng, 420, cavity=260, hard=0.7), 1.0), (0.018, clap(rng, 520, hard=0.8, damp=1.5), 0.35),
                          (0.05, clap(rng, 480, hard=0.8, damp=2.0), 0.12)]), 0.2)
