"""A number wheel of the projector's lock turned: a small brass wheel's
detent spring dropping into a notch, a short bright tick and its echo off
the wheel; a tick, never a tone."""
from lib import *

FILE = "gentouki_switch.wav"
SEED = 1409


def make(rng):
    return room(seq(0.3, [(0, clap(rng, 2600, hard=0.95, damp=1.6), 0.9), (0, strike(rng, "brass", 2900, 0.95, q=15), 0.3),
                          (0.012, clap(rng, 2300, hard=0.9, damp=1.8), 0.4)]))
