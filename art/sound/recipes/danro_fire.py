"""The wood fire in the iron stove, close up: the roar of the flames in the
firebox, a thin hiss of sap, sparse crackles that come in small runs, and now
and then the pop of a splitting stick with its woody knock, all a little
dulled by the iron box.  The stove plays it at 1 to 5 %, so the file is
normalised hot, its loudest pops kept few and even rather than clipped."""
from lib import *

FILE = "danro_fire.wav"
SEED = 1805
RATE = 22050
LOOP = True
LEVEL = -11
D = 20.0


def pops(rng, rate):
    """Splitting sticks: a sharp snap and the short ring of the wood, at even
    levels so that no one pop sets the file's peak."""
    out = np.zeros(n_(D))
    t = rng.uniform(0, 1.0 / rate)
    while t < D:
        snap = rng.standard_normal(n_(0.003)) * expdec(0.003, 0.0006)
        fr, amp, tau = body(rng, "pine", rng.uniform(500, 1400), q=10)
        ring = modes(fr, amp, tau, 0.06, rng)
        s = 0.5 * norm(ring)
        s[: len(snap)] += norm(bp(snap, 1200, 8000))
        place(out, t, s, rng.uniform(0.7, 1.0), wrap=True)
        if rng.uniform() < 0.4:  # a stick often snaps twice
            place(out, t + rng.uniform(0.02, 0.09), 0.5 * s, 1.0, wrap=True)
        t += rng.exponential(1.0 / rate) + 0.15
    return out


def make(rng):
    # the flames breathe slowly; the crackles come in runs
    breath = 1 + 0.35 * lfo(rng, D, 0.4)
    runs = np.clip(lfo(rng, D, 0.5) + 0.2, 0, None) ** 2 + 0.05
    bed = roar(rng, D, 45, 700, 1.8) * breath
    body_ = cfilt(coloured(rng, D, -3.0), 150, 1600, 2) * (1 + 0.5 * lfo(rng, D, 3.0))
    hiss = cfilt(white(rng, D), 2500, 7000) * (0.6 + 0.4 * lfo(rng, D, 1.0))
    c = crackles(rng, D, 9, runs, wrap=True, big=0.0)
    p = pops(rng, 0.45)
    x = (0.5 * bed + 0.2 * norm(body_) + 0.04 * norm(hiss)
         + 0.9 * c + 0.9 * norm(p))
    x = cfilt(x, hi=6500, order=1)   # the iron door dulls the top
    return room(x, 0.2, wrap=True)
