"""The faucet running into the stone sink: a falling stream splashing, bubbles breaking in the basin."""
from lib import *

FILE = "water04.wav"
SEED = 1802
RATE = 22050
LOOP = True
LEVEL = -16


def make(rng):
    d = 14.0
    splash = cfilt(coloured(rng, d, -1.0), 600, 8000) * (1 + 0.15 * lfo(rng, d, 6))
    b = bubbles(rng, d, 180, (600, 3500), wrap=True, rise=(0.1, 0.6))
    x = 0.6 * norm(splash) + b + 0.2 * norm(cfilt(coloured(rng, d, -5), 80, 400))
    return room(x, 0.3, wrap=True)
