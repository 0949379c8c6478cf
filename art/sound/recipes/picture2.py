"""A picture's corner let down: the light frame taps back flat against the
plaster, a dry tap and a smaller one as it settles, the paper behind it
brushing the wall."""
from lib import *

FILE = "picture2.wav"
SEED = 1306


def make(rng):
    return room(seq(0.5, [(0, clap(rng, 380, hard=0.55, damp=1.3), 1.0), (0.05, clap(rng, 420, hard=0.6, damp=1.5), 0.35),
                          (0, rustle(rng, 0.06, "paper"), 0.1)]))
