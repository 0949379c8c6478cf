"""The outside door shut: a heavy, weathered leaf slammed into its frame, a
deep thump of wood and air with the frame's rattle, and the iron latch."""
from lib import *

FILE = "soto_door_close.wav"
SEED = 1418
RATE = 22050


def make(rng):
    slam = clap(rng, 90, cavity=60, hard=0.5, damp=0.8)
    thud = lp(white(rng, 0.15) * expdec(0.15, 0.035), 150, 2)
    return room(seq(1.1, [(0, slam, 1.0), (0, norm(thud), 0.7), (0.02, latch(rng, 1400, "iron"), 0.3),
                          (0.04, clap(rng, 260, hard=0.5, damp=1.3), 0.25)]), 0.35)
