"""Under the squeaks: the damp cloth rubbing to and fro across the window
pane, smooth and bright, the glass ringing faintly under it."""
from lib import *

FILE = "nuno_huku2.wav"
SEED = 1503
RATE = 22050
LEVEL = -22


def make(rng):
    d = 2.6
    e = (0.2 + 0.8 * np.abs(np.sin(np.pi * tt(d) / 0.42)) ** 1.5) * ramp(d, [(0, 1), (2.3, 1), (d, 0)])
    rub = friction(rng, d, 900, 6000, e, 0.15, 30)
    fr, amp, tau = body(rng, "glass", 1300, q=300)
    pane = norm(conv(rub, modes(fr, amp, tau, 0.2, rng)))[: len(rub)]
    cloth = rustle(rng, d, "cloth", e, rate=600)
    return room(seq(d, [(0, rub, 0.7), (0, pane, 0.25), (0, cloth, 0.2)]))
