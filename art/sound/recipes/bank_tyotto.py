"""The locked safe door tugged: the massive steel door moves a hair and stops
dead on its bolt, a dull heavy clunk with no ring, twice, while the handle
clacks in its play."""
from lib import *

FILE = "130222_133558_tyotto.wav"
SEED = 1207
RATE = 22050


def make(rng):
    ev = []
    for k, t in enumerate((0.0, 0.16)):
        g = 1.0 if k == 0 else 0.7
        # a door this heavy is damped by its own mass: the knock is short and low
        ev.append((t, strike(rng, "iron", 180, 0.6, q=25, thud=1.2), g))
        ev.append((t, lp(white(rng, 0.06) * expdec(0.06, 0.015), 180), 0.5 * g))
        ev.append((t + 0.008, clap(rng, 900, hard=0.85, damp=1.5), 0.35 * g))
        ev.append((t + 0.03, clap(rng, 1000, hard=0.85, damp=1.8), 0.2 * g))
    return room(seq(1.0, ev), 0.3)
