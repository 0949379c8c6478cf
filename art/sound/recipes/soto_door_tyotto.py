"""The locked outside door shaken: the heavy leaf thumps twice against its
bolt, dull wood with the bolt's short iron clack."""
from lib import *

FILE = "soto_door_tyotto.wav"
SEED = 1419
RATE = 22050


def make(rng):
    ev = []
    for t, g in ((0, 1.0), (0.09, 0.6)):
        ev += [(t, clap(rng, 100, cavity=70, hard=0.5, damp=0.9), g),
               (t, lp(white(rng, 0.08) * expdec(0.08, 0.02), 160, 2), 0.4 * g),
               (t + 0.008, clap(rng, 1300, hard=0.85, damp=1.5), 0.3 * g)]
    return room(seq(0.6, ev), 0.3)
