"""Water running down the copper pipe and out into the gutter: a steady gurgling stream."""
from lib import *

FILE = "water2.wav"
SEED = 1801
RATE = 22050
LOOP = True
LEVEL = -16


def make(rng):
    d = 24.0
    x = stream(rng, d, 200, 5000, rate=260, fr=(250, 1800), bed=0.9, wrap=True)
    x += 0.4 * bubbles(rng, d, 10, (120, 350), wrap=True)   # the deep gulps in the pipe
    return room(x, 0.25, wrap=True)
