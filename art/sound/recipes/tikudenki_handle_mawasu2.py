"""Under the crank: the dynamo's whine, rising and falling with the speed."""
from lib import *

FILE = "tikudenki_handle_mawasu2.wav"
LENGTH = 6.2   # the crank turns until 5.9 s; this carries its last sounds
SEED = 1407
RATE = 22050
LEVEL = -20


def make(rng):
    # the crank makes five turns from 0.3 s over 5.6 s, easing in and out
    d = 6.2
    t = tt(d)
    u = np.clip((t - 0.3) / 5.6, 0, 1)
    speed = np.where(u < 0.5, 4 * u, 4 * (1 - u)) * (t > 0.3)    # d(turns)/du, in-out quad

    f = 40 + 260 * speed / 2
    ph = 2 * np.pi * np.cumsum(f) / SR
    w = (np.sin(ph) + 0.4 * np.sin(2 * ph) + 0.2 * np.sin(3 * ph)) * (speed / 2) ** 0.7
    w += 0.15 * bp(white(rng, d), 300, 2000) * speed / 2
    w = norm(lp(w, 2500)) * ramp(d, [(0, 0), (0.3, 0), (0.6, 1), (5.8, 1), (d, 0)])
    # the gears engage as the hand takes the crank
    return room(seq(d, [(0, strike(rng, "brass", 700, 0.7, q=100), 0.3), (0, w, 1.0)]))
