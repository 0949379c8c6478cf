"""The accumulator cranked five turns: the pawl clicking over the ratchet, quicker as the crank speeds up."""
from lib import *

FILE = "tikudenki_handle_mawasu.wav"
LENGTH = 6.2   # the crank turns until 5.9 s; this carries its last sounds
SEED = 1406


def make(rng):
    # the crank makes five turns from 0.3 s over 5.6 s, easing in and out
    d = 6.2
    t = tt(d)
    u = np.clip((t - 0.3) / 5.6, 0, 1)
    speed = np.where(u < 0.5, 4 * u, 4 * (1 - u)) * (t > 0.3)    # d(turns)/du, in-out quad

    turns = 5 * np.where(u < 0.5, 2 * u * u, 1 - 2 * (1 - u) ** 2)
    ticks = np.nonzero(np.diff(np.floor(turns * 12)) > 0)[0] / SR
    ev = [(tk, latch(rng, 2000 * rng.uniform(0.95, 1.05), "iron", n=1), 0.8) for tk in ticks]
    ev.append((0, strike(rng, "iron", 520, 0.7, q=80), 0.8))   # the hand takes the crank
    return room(seq(d, ev))
