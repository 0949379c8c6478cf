"""The downpour outside, heard from inside the keeper's house: the low roar of
heavy rain on the roof and the ground, a dense patter of drops near and far,
single drops on the window, drips from the gutter into puddles at several
distances, and gusts that swell the whole and drive the rain at the glass.

It is listened to for an hour, so nothing in it may stand out enough to be
recognised on the next pass: the gusts differ in size and length, the drips
drift in rate and pitch, and the loudest single events are kept low.
Stereo, built round so it loops without a seam."""
from lib import *

FILE = "tm2_vesk003.wav"
SEED = 2002
RATE = 22050
LOOP = True
LEVEL = -15
D = 30.0


def gusts(rng):
    """Swells of the storm: a few gusts of unequal size, each rising faster
    than it falls, over a slow drift.  Periodic over the loop."""
    t = tt(D)
    g = 0.35 * lfo(rng, D, 0.07)
    for c, size, up, down in [(3.5, 0.9, 1.6, 3.5), (11.0, 0.45, 1.0, 2.2),
                              (17.5, 1.0, 2.4, 5.0), (25.5, 0.6, 1.3, 2.8)]:
        c += rng.uniform(-0.4, 0.4)
        for k in (-1, 0, 1):  # wrapped copies keep it periodic
            u = t - c - k * D
            g += size * np.where(u < 0, np.exp(-(u / up) ** 2), np.exp(-(u / down) ** 2))
    return g / np.max(np.abs(g))


def tilt(x, knee=800.0, slope=-3.0, top=9000.0):
    """Darken circularly: flat below the knee, slope dB/octave above it, and
    a gentle roll-off at the top (the house's walls and glass)."""
    f = np.fft.rfftfreq(len(x), 1.0 / SR)
    g = np.where(f > knee, (np.maximum(f, 1) / knee) ** (slope / 6.02), 1.0)
    g /= np.sqrt(1 + (f / top) ** 4)
    return np.fft.irfft(np.fft.rfft(x) * g, len(x))


def impacts(rng, rate, env, kernels, ampsd=0.8):
    """A train of drop impacts: Poisson times drawn by env, lognormal levels,
    each drop rung through one of a few short kernels (circular)."""
    n = n_(D)
    count = rng.poisson(rate * D * float(np.mean(env)))
    cdf = np.cumsum(env) / np.sum(env)
    idx = np.searchsorted(cdf, rng.uniform(0, 1, count)) % n
    a = rng.lognormal(0, ampsd, count)
    which = rng.integers(0, len(kernels), count)
    out = np.zeros(n)
    for k, h in enumerate(kernels):
        tr = np.zeros(n)
        sel = which == k
        np.add.at(tr, idx[sel], a[sel])
        out += cconv(tr, h)
    return out


def drop_kernel(rng, dur, lo, hi, ring=None):
    """One small impact: a burst of noise decaying in dur, in a band, with
    perhaps the brief ring of what it hits."""
    k = n_(dur * 4)
    t = np.arange(k) / SR
    h = rng.standard_normal(k) * np.exp(-t / dur)
    h = bp(h, lo, hi, 2)
    if ring is not None:
        f, tau = ring
        h += 0.6 * np.sin(2 * np.pi * f * t) * np.exp(-t / tau) * np.std(h) * 4
    return h / (np.sqrt(np.sum(h ** 2)) + 1e-12)


def drips(rng, env, sources):
    """Gutter drips into puddles: each source drips at a drifting rate; a drip
    is a splash tick and a bubble.  far: 0 near .. 1 far (darker, lower)."""
    out = np.zeros(n_(D))
    for period, f0, gain, far in sources:
        t = rng.uniform(0, period)
        drift = lfo(rng, D, 0.05)
        while t < D:
            i = int(t * SR) % len(out)
            f = f0 * np.exp(rng.normal(0, 0.12))
            b = bubble(f, rng.uniform(0.1, 0.5), 1.0)
            tick = bp(rng.standard_normal(n_(0.004)) * expdec(0.004, 0.0008), 1500, 6000)
            s = np.zeros(max(len(b), len(tick)))
            s[: len(b)] += b
            s[: len(tick)] += 0.5 * tick
            if far > 0:
                s = lp(s, 5000 * (1 - 0.75 * far), 2)
            place(out, i / SR, s, gain * rng.lognormal(0, 0.35) * env[i] ** 0.3, wrap=True)
            t += period * (1 + 0.35 * drift[i]) * rng.uniform(0.6, 1.5)
    return out


def side(rng, gust, shift):
    n = n_(D)
    # the gust reaches one side a little before the other
    g = np.roll(gust, int(shift * SR))
    e = db(7.0 * g)                          # about -2 dB in a lull, +7 dB in a gust

    # body: the roof and the ground under heavy rain, a low roar
    roar = cfilt(coloured(rng, D, -2.0), 45, 1400, 2)
    roar = cpeak(roar, 320, 0.7) + 0.5 * roar
    roar = norm(roar) * e ** 0.8 * (1 + 0.06 * lfo(rng, D, 2.5))
    drum = cfilt(coloured(rng, D, -6.0), 30, 160, 2)     # the roof drumming
    drum = norm(drum) * e ** 0.6

    # far patter: thousands of drops merging into a hiss with grain
    far = impacts(rng, 3500, e, [drop_kernel(rng, d, 300, 3600)
                                        for d in (0.002, 0.003, 0.005)], 0.7) * e ** 0.5
    # near patter: fewer, sharper drops on the sill, the slates, the yard
    near = impacts(rng, 320, e ** 1.5, [drop_kernel(rng, 0.0012, 700, 5000),
                                        drop_kernel(rng, 0.002, 500, 3500, (1700, 0.004)),
                                        drop_kernel(rng, 0.0015, 900, 6000, (2600, 0.003)),
                                        drop_kernel(rng, 0.003, 250, 2000, (520, 0.010))], 0.6)
    # drops striking the window, more of them in a gust
    glass = impacts(rng, 9, e ** 2, [drop_kernel(rng, 0.0008, 1500, 7000, (f, 0.006))
                                     for f in (3100, 3700, 4400)], 0.6)
    # rain driven at the walls in a gust: a wash that rises with it
    wash = cfilt(coloured(rng, D, -1.0), 500, 4000, 2) * np.clip(g, 0, None) ** 1.5

    # gutter drips: one near, two middling, one far away
    dr = drips(rng, e, [(0.9, 900, 1.0, 0.0), (1.3, 650, 0.7, 0.4),
                        (0.55, 1200, 0.45, 0.5), (0.7, 520, 0.4, 0.85)])

    x = (0.8 * roar + 0.45 * drum
         + 0.9 * norm(far) + 1.5 * norm(near) + 0.7 * norm(glass)
         + 0.25 * norm(wash) + 1.1 * norm(dr))
    x = tilt(x)
    return room(x, 0.35, 0.7, wrap=True)


def make(rng):
    gust = gusts(rng)
    l = side(rng, gust, 0.0)
    r = side(rng, gust, 0.35)
    # a little shared roar so the image is wide but not hollow
    mid = 0.5 * (l + r)
    return np.stack([0.8 * l + 0.2 * mid, 0.8 * r + 0.2 * mid], 1)
