"""The loose floor board prised up: dry fibres and old nails grating as the
plank lifts, then it knocks free against the neighbouring boards."""
from lib import *

FILE = "floor.wav"
SEED = 1325
RATE = 22050


def make(rng):
    d = 0.35
    e = ramp(d, [(0, 0.3), (0.2, 1), (d, 0.4)])
    # a heavily damped carcass: the grate is a rasp, not a note
    c = creak(rng, d, (35, 80), 260, "pine", q=4, jitter=0.45, env=e)
    rasp = friction(rng, d, 300, 2500, e, 1.0, 50)
    free = clap(rng, 140, hard=0.5, damp=1.2)
    rattle = clap(rng, 220, hard=0.55, damp=1.6)
    return room(seq(0.8, [(0, c, 0.45), (0, rasp, 0.25), (0.34, free, 1.0), (0.41, rattle, 0.3)]), 0.3)
