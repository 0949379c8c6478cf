"""The film strip fed into the projector's slot: celluloid slithering in, a click as it catches."""
from lib import *

FILE = "gentouki_film.wav"
SEED = 1411


def make(rng):
    return room(seq(0.6, [(0, friction(rng, 0.28, 1500, 9000, ramp(0.28, [(0, 0), (0.03, 1), (0.28, 0.4)]), 0.4), 0.5),
                          (0.27, strike(rng, "plastic", 1600, 0.85), 0.8), (0.28, latch(rng, 3000, "metal", n=1), 0.3)]))
