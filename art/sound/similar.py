"""List the pairs of effects that lie closest, to find look-alikes.

    similar.py [N]   the N closest pairs (default 25)

Each effect is reduced to its spectral envelope (mean level in third-octave
bands, 100 Hz .. 11 kHz, relative to its own loudest band), the shape of its
level over time, how long it lasts, and how tonal it is (spectral flatness).
Two effects whose envelope, shape and length all match read as the same
sound, whatever their names say.  Loops are left out.
"""
import os
import sys

import numpy as np
from scipy.io import wavfile
from scipy import signal as sg

HERE = os.path.dirname(os.path.abspath(__file__))
SND = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "sound")
sys.path.insert(0, HERE)
from check import LOOPS  # noqa: E402

BANDS = 100 * 2 ** (np.arange(0, 21) / 3)   # 100 Hz .. 10 kHz


def features(f):
    sr, x = wavfile.read(os.path.join(SND, f))
    x = x.astype(float) / 32768
    if x.ndim > 1:
        x = x.mean(axis=1)
    fr, t, S = sg.spectrogram(x, sr, nperseg=512, noverlap=384)
    # the envelope from a whole-file spectrum, fine enough for the low bands
    fw = np.fft.rfftfreq(max(len(x), 8192), 1 / sr)
    P = np.abs(np.fft.rfft(x, max(len(x), 8192))) ** 2
    env = np.array([P[(fw >= b / 2 ** (1 / 6)) & (fw < b * 2 ** (1 / 6))].mean() + 1e-14
                    for b in BANDS])
    env = 10 * np.log10(env)
    env = np.maximum(env - env.max(), -60)
    # level over time, on 16 points of the effect's own length (its shape)
    lev = 10 * np.log10(S.sum(axis=0) + 1e-14)
    lev = np.maximum(lev - lev.max(), -50)
    shape = np.interp(np.linspace(0, 1, 16), np.linspace(0, 1, len(lev)), lev)
    # tonality: flatness of the loud frames (0 pure tone .. 1 noise)
    loud = S[:, lev > -20] + 1e-14
    flat = float(np.mean(np.exp(np.mean(np.log(loud), 0)) / np.mean(loud, 0)))
    # how long it lasts above -40 dB
    above = np.nonzero(lev > -40)[0]
    dur = (t[above[-1]] - t[above[0]]) + 0.02 if len(above) else len(x) / sr
    return env, shape, dur, flat


def distance(a, b):
    ea, sa, da, fa = a
    eb, sb, dbb, fb = b
    de = np.sqrt(np.mean((ea - eb) ** 2)) / 6.0        # 6 dB rms ~ 1
    ds = np.sqrt(np.mean((sa - sb) ** 2)) / 8.0        # 8 dB rms ~ 1
    dd = abs(np.log2(da / dbb))                       # an octave of length ~ 1
    df = abs(np.log10(fa / fb))                       # a decade of flatness ~ 1
    return de + ds + dd + df, (de, ds, dd, df)


def main(n):
    bank = [l.split() for l in open(os.path.join(SND, "bank.txt"))]
    files = sorted({f for _, f in bank if f not in LOOPS})
    feats = {f: features(f) for f in files}
    pairs = []
    for i, a in enumerate(files):
        for b in files[i + 1:]:
            d, parts = distance(feats[a], feats[b])
            pairs.append((d, a, b, parts))
    pairs.sort()
    print(f"{'dist':>5s} {'env':>5s} {'shape':>5s} {'len':>5s} {'tone':>5s}  pair")
    for d, a, b, (de, ds, dd, df) in pairs[:n]:
        print(f"{d:5.2f} {de:5.2f} {ds:5.2f} {dd:5.2f} {df:5.2f}  {a} / {b}")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 25)
