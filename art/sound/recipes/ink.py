"""The spilt ink wiped up: a dry cloth pressed and dragged over wet boards in
four strokes, the smear low and damp, the boards' grain under it."""
from lib import *

FILE = "ink.wav"
SEED = 1504
RATE = 22050
LEVEL = -21


def make(rng):
    d = 2.2
    # four strokes, each pressed at its start and lifting at its end
    press = 0.3 + 0.7 * np.abs(np.cos(np.pi * tt(d) / 0.55)) ** 0.7
    e = press * ramp(d, [(0, 1), (1.9, 1), (d, 0)])
    smear = slide(rng, d, 120, 1400, f0=160, mat="pine", rough=0.5, env=e)
    wet = lp(white(rng, d), 700, 2) * e
    cloth = rustle(rng, d, "cloth", e, rate=500)
    return room(seq(d, [(0, smear, 0.8), (0, norm(wet), 0.35), (0, cloth, 0.25)]))
