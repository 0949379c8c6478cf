"""The accumulator discharging: its relay clacks over and the coil hums up."""
from lib import *

FILE = "tikudenki_light.wav"
SEED = 1403


def make(rng):
    d = 0.5
    h = hum(d, 50) * ramp(d, [(0, 0), (0.08, 1), (0.4, 0.7), (d, 0)])
    return room(seq(0.8, [(0, strike(rng, "iron", 850, 0.85, q=60, thud=0.4), 1.0), (0.01, latch(rng, 2400, "iron"), 0.4),
                          (0.02, lp(h, 1200), 0.25)]))
