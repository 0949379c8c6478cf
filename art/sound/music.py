"""The end music: a slow piece in D minor for a struck-string (piano-like)
voice over soft string pads, in a hall.

24 bars of 4 beats at 60 beats a minute: A (bars 1-8), A' (9-16) and a brighter
B (17-24) whose last bar, on the dominant, leads back into bar 1.  The hall's
tail past the end is folded onto the start, so the piece loops.
"""
import numpy as np

import lib
from lib import hp, lp, n_, tt

BEAT = 1.0
BARS = 24

# chord of each bar: MIDI notes of the pad, and the bass root
CHORDS = [
    ("Dm", [50, 57, 62, 65]), ("Bb", [46, 58, 62, 65]), ("F", [41, 57, 60, 65]), ("C", [48, 55, 60, 64]),
    ("Dm", [50, 57, 62, 65]), ("Gm", [43, 58, 62, 67]), ("Bb", [46, 58, 62, 65]), ("A", [45, 57, 61, 64]),
    ("Dm", [50, 57, 62, 65]), ("Bb", [46, 58, 62, 65]), ("F", [41, 57, 60, 65]), ("C", [48, 55, 60, 64]),
    ("Gm", [43, 58, 62, 67]), ("Dm", [50, 57, 62, 65]), ("Gm", [43, 58, 62, 67]), ("A", [45, 57, 61, 64]),
    ("F", [41, 57, 60, 65]), ("C", [48, 55, 60, 64]), ("Dm", [50, 57, 62, 65]), ("Bb", [46, 58, 62, 65]),
    ("Gm", [43, 58, 62, 67]), ("Dm", [50, 57, 62, 65]), ("Gm", [43, 58, 62, 67]), ("A7", [45, 55, 61, 64]),
]

# melody: per bar, (beat, length in beats, MIDI note)
MELODY = [
    [(0, 2, 69), (2, 1, 65), (3, 1, 64)],
    [(0, 1.5, 62), (1.5, 0.5, 65), (2, 2, 70)],
    [(0, 1, 69), (1, 1, 72), (2, 1, 69), (3, 1, 67)],
    [(0, 2, 64), (2, 1, 67), (3, 1, 72)],
    [(0, 2, 74), (2, 1, 72), (3, 1, 69)],
    [(0, 1.5, 70), (1.5, 0.5, 69), (2, 2, 67)],
    [(0, 1, 65), (1, 1, 67), (2, 1, 69), (3, 1, 70)],
    [(0, 2, 69), (2, 2, 73)],
    [(0, 2, 69), (2, 1, 74), (3, 1, 76)],
    [(0, 2, 77), (2, 1, 74), (3, 1, 70)],
    [(0, 1.5, 72), (1.5, 0.5, 69), (2, 2, 65)],
    [(0, 1, 67), (1, 1, 69), (2, 1, 70), (3, 1, 72)],
    [(0, 2, 74), (2, 1, 70), (3, 1, 67)],
    [(0, 1, 65), (1, 1, 69), (2, 2, 74)],
    [(0, 1, 70), (1, 1, 69), (2, 1, 67), (3, 1, 64)],
    [(0, 2, 73), (2, 2, 69)],
    [(0, 1, 72), (1, 2, 77), (3, 1, 76)],
    [(0, 1, 74), (1, 2, 72), (3, 1, 67)],
    [(0, 1, 69), (1, 2, 74), (3, 1, 72)],
    [(0, 2, 70), (2, 2, 65)],
    [(0, 1, 67), (1, 1, 70), (2, 1, 74), (3, 1, 77)],
    [(0, 1, 76), (1, 1, 74), (2, 2, 69)],
    [(0, 1.5, 70), (1.5, 0.5, 69), (2, 1, 67), (3, 1, 64)],
    [(0, 1, 76), (1, 1, 73), (2, 2, 69)],
]


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


def piano(rng, m, vel=0.8, d=None):
    """A struck string: stretched partials, two slightly detuned strings,
    a prompt and a slow decay, and the thump of the hammer."""
    f0 = hz(m)
    tau1 = 3.2 * (220.0 / f0) ** 0.55
    d = d or min(5.0, 3 * tau1)
    t = tt(d)
    B = 0.00035
    y = np.zeros(len(t))
    hard = 0.5 + 0.5 * vel
    for k in range(1, 16):
        fk = k * f0 * np.sqrt(1 + B * k * k)
        if fk > lib.SR * 0.45:
            break
        a = (1.0 / k ** (1.6 - 0.6 * hard)) * abs(np.sin(np.pi * k * 0.12) + 0.15)
        tk = tau1 / (1 + 0.35 * (k - 1))
        env = 0.7 * np.exp(-t / tk) + 0.3 * np.exp(-t / (3 * tk))
        for det in (-0.7, 0.7):
            y += 0.5 * a * env * np.sin(2 * np.pi * fk * (1 + det / 1731.0) * t + rng.uniform(0, 6.28))
    y *= np.clip(t / 0.002, 0, 1)
    thump = lp(rng.standard_normal(n_(0.03)) * np.exp(-np.arange(n_(0.03)) / (0.006 * lib.SR)), 800)
    y[: len(thump)] += 0.1 * thump
    return vel * y / 4.0


def pad(rng, m, d, spread=4.0):
    """A soft bowed-string pad note: detuned harmonics, slow swell, vibrato."""
    f0 = hz(m)
    t = tt(d)
    env = np.clip(t / 1.2, 0, 1) ** 1.5 * np.clip((d - t) / 1.5, 0, 1)
    out = np.zeros((len(t), 2))
    vib = 1 + 0.0025 * np.sin(2 * np.pi * 4.8 * t + rng.uniform(0, 6.28))
    for c in range(2):
        for v in range(2):
            det = 1 + (rng.uniform(-1, 1) * spread) / 1731.0
            ph = 2 * np.pi * f0 * det * np.cumsum(vib) / lib.SR + rng.uniform(0, 6.28)
            for k in range(1, 9):
                if k * f0 > 6000:
                    break
                out[:, c] += np.sin(k * ph) / k ** 1.8
    return out * env[:, None] / 8.0


def hall(rng, x, rt60=2.4, wet=0.35):
    """A larger room than the house's, stereo."""
    n = n_(rt60 * 1.3)
    t = np.arange(n) / lib.SR
    out = np.copy(x)
    for c in range(2):
        h = rng.standard_normal(n) * np.exp(-6.9 * t / rt60)
        h = lp(h, 4000, 1) * np.clip(t / 0.02, 0, 1)
        h /= np.sqrt(np.sum(h ** 2))
        out[:, c] += wet * lib.conv(x[:, c], h)[: len(x)]
    return out


def render(rng):
    total = BARS * 4 * BEAT
    tail = 6.0
    n = n_(total + tail)
    mix = np.zeros((n, 2))

    def add(t, sig, gl, gr):
        i = n_(t) if t > 0 else 0
        j = min(n, i + len(sig))
        if sig.ndim == 1:
            mix[i:j, 0] += gl * sig[: j - i]
            mix[i:j, 1] += gr * sig[: j - i]
        else:
            mix[i:j] += sig[: j - i] * np.array([gl, gr])

    for b, (name, notes) in enumerate(CHORDS):
        t0 = b * 4 * BEAT
        root, upper = notes[0], notes[1:]
        # pad: the chord, held a little past the bar so the bars overlap
        for m in upper:
            add(t0, pad(rng, m, 4 * BEAT + 1.2), 0.09, 0.09)
        add(t0, pad(rng, root + 12, 4 * BEAT + 1.2), 0.06, 0.06)
        # left hand: a slow broken chord
        arp = [root, upper[0], upper[1] + 12 if upper[1] < 60 else upper[1], upper[0]]
        for k, m in enumerate(arp):
            v = 0.55 if k == 0 else 0.38
            add(t0 + k * BEAT + 0.01 * rng.uniform(), piano(rng, m, v), 0.62, 0.42)
        # melody
        last = b == BARS - 1
        for beat, ln, m in MELODY[b]:
            v = 0.75 + 0.1 * rng.uniform() - (0.15 if last and beat >= 2 else 0)
            add(t0 + beat * BEAT + 0.008 * rng.uniform(), piano(rng, m, v), 0.45, 0.6)

    mix = hall(rng, mix)
    n0 = n_(total)
    loop = mix[:n0].copy()
    loop[: n - n0] += mix[n0:]    # the tail of the last bar sounds over the first
    return hp(loop, 30, 2)
