"""The oil can squeezed over the sliders: the tin bottom clicks and oil spurts and drips."""
from lib import *

FILE = "oil_sasu.wav"
SEED = 1331


def make(rng):
    ev = []
    for i in range(3):
        t = 0.28 * i
        ev += [(t, strike(rng, "metal", 700, 0.6, q=300), 0.5), (t + 0.02, bp(white(rng, 0.12) * expdec(0.12, 0.04), 1500, 6000), 0.25),
               (t + 0.1, bubble(900 + 200 * i, 0.3), 0.5)]
    return room(seq(1.2, ev))
