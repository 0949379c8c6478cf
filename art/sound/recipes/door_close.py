"""A wooden door pushed shut: the leaf thuds into the frame, a dull panel
thump with the air it pushes, and the latch snaps into its keeper."""
from lib import *

FILE = "door_close.wav"
SEED = 1211
RATE = 22050


def make(rng):
    # a door is a big damped panel: a thump, not a note
    leaf = clap(rng, 110, cavity=75, hard=0.45, damp=0.9)
    thud = lp(white(rng, 0.1) * expdec(0.1, 0.02), 180, 2)
    snap = clap(rng, 2000, hard=0.9, damp=1.6)
    return room(seq(1.0, [(0, leaf, 1.0), (0, norm(thud), 0.5), (0.012, snap, 0.35),
                          (0.02, clap(rng, 1800, hard=0.9, damp=2.0), 0.15)]), 0.3)
