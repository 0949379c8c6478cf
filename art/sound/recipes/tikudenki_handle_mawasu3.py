"""Under the crank: the iron bearing groaning once each turn."""
from lib import *

FILE = "tikudenki_handle_mawasu3.wav"
LENGTH = 6.2   # the crank turns until 5.9 s; this carries its last sounds
SEED = 1408
RATE = 22050
LEVEL = -22


def make(rng):
    # the crank makes five turns from 0.3 s over 5.6 s, easing in and out
    d = 6.2
    t = tt(d)
    u = np.clip((t - 0.3) / 5.6, 0, 1)
    speed = np.where(u < 0.5, 4 * u, 4 * (1 - u)) * (t > 0.3)    # d(turns)/du, in-out quad

    turns = 5 * np.where(u < 0.5, 2 * u * u, 1 - 2 * (1 - u) ** 2)
    starts = np.nonzero(np.diff(np.floor(turns * 2)) > 0)[0] / SR
    ev = [(s, creak(rng, 0.25, (60, 90), 500, "iron", q=40), 0.7) for s in starts]
    ev.append((0, strike(rng, "iron", 520, 0.7, q=80), 0.8))   # the hand takes the crank
    return room(seq(d, ev))
