"""The heavy crate (or the cabinet's wide drawer) shoved back: a low, weighty
slide that gathers speed and no longer judders, a deep thump home as the
mass stops and the wood rocks back once."""
from lib import *

FILE = "wood_move2.wav"
SEED = 1305
RATE = 22050


def make(rng):
    d = 0.34
    # pushed, it runs on its weight: smooth, louder as it speeds up
    s = slide(rng, d, 90, 1600, 110, "wood", 0.5, ramp(d, [(0, 0.6), (0.03, 0.75), (d, 1)]))
    home = clap(rng, 85, cavity=70, hard=0.4, damp=0.8)
    thud = lp(white(rng, 0.1) * expdec(0.1, 0.025), 160, 2)
    rock = lp(clap(rng, 120, hard=0.35), 1200, 2)
    return room(seq(1.2, [(0, s, 0.6), (d, home, 1.0), (d, norm(thud), 0.6), (d + 0.09, rock, 0.25)]), 0.3)
