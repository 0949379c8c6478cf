"""Measure the baked sound bank; exit non-zero on any fault.

    check.py [-v]

Checks every file of assets/sound/bank.txt: format, peak, DC, a prompt start,
a silent end, loops that join without a step, durations that the animations
need, the three knocks' pitches, and the bank's total size.
"""
import hashlib
import os
import subprocess
import sys

import numpy as np
from scipy.io import wavfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SND = os.path.join(ROOT, "assets", "sound")
HANDLES = 135
FILES = 133
BUDGET = 20_000_000
SHARED = {"070217_xx1115_xxx_floor2.wav", "gentouki_tyotto.wav"}

# loops and the channel volume that their views give them (the quietest)
LOOPS = {"tm2_vesk003.wav": 0.1, "wind2.wav": 0.1, "water2.wav": 0.4, "water04.wav": 0.4,
         "danro_fire.wav": 0.01, "danro_fire2.wav": 0.1, "radio1.wav": 0.2,
         "080417_060122_d50_vesk.wav": 1.0, "angouban.wav": 1.0, "angouban2.wav": 1.0,
         "xxx.mp3": 1.0}
STEREO = {"tm2_vesk003.wav", "xxx.mp3"}
# (min, max) seconds, from the animations each one goes with
DUR = {"a_wood1.wav": (0.499, 0.501), "a_wood2.wav": (0.499, 0.501), "a_wood4.wav": (0.499, 0.501),
       "tikudenki_light2.wav": (0.799, 0.801), "tikudenki_handle_mawasu.wav": (5.5, 6.6),
       "tikudenki_handle_mawasu2.wav": (5.5, 6.6), "tikudenki_handle_mawasu3.wav": (4.8, 6.6),
       "nuno_huku.wav": (2.4, 3.2), "nuno_huku2.wav": (2.4, 3.2), "asabukuro_nuu.wav": (2.2, 3.0),
       "chain.wav": (1.7, 2.6), "hammer.wav": (1.9, 2.8), "stone.wav": (1.5, 2.3), "ink.wav": (2.0, 2.8),
       "kugi_nuku.wav": (0.8, 1.6), "horu.wav": (1.3, 2.0), "last_door.wav": (1.3, 2.2),
       "last_door2.wav": (1.3, 2.3), "bulb.wav": (1.0, 1.6), "item03.wav": (0.5, 1.5),
       "last_cut00.wav": (0.01, 0.1), "asahimo_yaku.wav": (1.8, 2.8), "fire_syouka.wav": (1.1, 1.8),
       "xxx.mp3": (60, 200)}
ONESHOT_MAX = 3.0


def read(f):
    p = os.path.join(SND, f)
    if f.endswith(".mp3"):
        raw = subprocess.run(["ffmpeg", "-v", "quiet", "-i", p, "-f", "s16le", "-"],
                             capture_output=True, check=True).stdout
        x = np.frombuffer(raw, np.int16).reshape(-1, 2)
        return 44100, x.astype(float) / 32768.0, "mp3"
    sr, x = wavfile.read(p)
    return sr, x.astype(float) / 32768.0, str(x.dtype)


def dbv(v):
    return 20 * np.log10(max(v, 1e-12))


def pitch(x, sr):
    """Fundamental of a knock: the strongest peak 80..1200 Hz of its first 200 ms."""
    s = x[: int(0.2 * sr)] * np.hanning(int(0.2 * sr))
    n = 1 << 17
    S = np.abs(np.fft.rfft(s, n))
    f = np.fft.rfftfreq(n, 1 / sr)
    band = (f > 80) & (f < 1200)
    i = np.argmax(S * band)
    a, b, c = np.log(S[i - 1:i + 2] + 1e-12)
    return f[i] + (a - c) / (2 * (a - 2 * b + c)) * (f[1] - f[0])


def join_check(x, sr):
    """Step at the loop point against the steps inside, and how far the
    spectrum across the join lies from the spectra elsewhere."""
    m = x if x.ndim == 1 else x.mean(axis=1)
    d = np.abs(np.diff(m))
    step = abs(m[0] - m[-1])
    p999 = np.percentile(d, 99.9)
    w = 4096
    win = np.hanning(w)

    def spec(seg):
        return np.log(np.abs(np.fft.rfft(seg * win)) + 1e-9)

    ring = np.concatenate([m[-w // 2:], m[: w // 2]])
    ref = np.mean([spec(m[i:i + w]) for i in np.linspace(0, len(m) - w, 24).astype(int)], axis=0)
    dj = np.sqrt(np.mean((spec(ring) - ref) ** 2))
    rs = np.random.default_rng(0)
    others = [np.sqrt(np.mean((spec(m[i:i + w]) - ref) ** 2)) for i in range(0, len(m) - w, w // 4)]
    return step, p999, dj, float(np.max(others))


def main(verbose):
    faults = []
    bank = [l.split() for l in open(os.path.join(SND, "bank.txt"))]
    files = sorted({f for _, f in bank})
    if len(bank) != HANDLES:
        faults.append(f"bank has {len(bank)} handles, not {HANDLES}")
    if len(files) != FILES:
        faults.append(f"bank has {len(files)} files, not {FILES}")
    for f in files:
        users = [h for h, g in bank if g == f]
        if len(users) > 1 and f not in SHARED:
            faults.append(f"{f} shared by {users}")
    digests = {}
    total = 0
    knocks = {}
    print(f"{'file':34s} {'rate':>5s} ch {'sec':>6s} {'peak':>6s} {'loud':>6s}  notes")
    for f in files:
        p = os.path.join(SND, f)
        if not os.path.exists(p):
            faults.append(f"{f}: missing")
            continue
        total += os.path.getsize(p)
        dg = hashlib.sha256(open(p, "rb").read()).hexdigest()
        if dg in digests:
            faults.append(f"{f}: same samples as {digests[dg]}")
        digests[dg] = f
        sr, x, fmt = read(f)
        ch = 1 if x.ndim == 1 else x.shape[1]
        dur = len(x) / sr
        m = x if ch == 1 else x.mean(axis=1)
        a = np.abs(x) if ch == 1 else np.abs(x).max(axis=1)
        pk = dbv(a.max())
        notes = []
        bad = []
        if fmt not in ("int16", "mp3") or sr not in (44100, 22050):
            bad.append(f"format {fmt} at {sr} Hz")
        if ch == 2 and f not in STEREO:
            bad.append("stereo")
        if pk > -1.0:
            bad.append(f"peak {pk:.1f} dBFS")
        if abs(np.mean(m)) > 0.002:
            bad.append(f"DC {np.mean(m):.4f}")
        k = max(1, int(0.1 * sr))
        loud = dbv(np.sqrt(np.max(np.convolve(m ** 2, np.ones(k) / k, "valid")))) if len(m) > k else pk
        if f in LOOPS:
            vol = LOOPS[f]
            rms = dbv(np.sqrt(np.mean(m ** 2)))
            notes.append(f"loop rms {rms:.1f}, at volume {vol}: {rms + dbv(vol):.1f} dBFS")
            if f.endswith(".wav"):
                step, p999, dj, dmax = join_check(x, sr)
                notes.append(f"join step {step:.4f} (inner 99.9% {p999:.4f}), spectrum {dj:.2f} (others up to {dmax:.2f})")
                if step > p999 or dj > dmax * 1.05:
                    bad.append("loop join")
            if rms + dbv(vol) < -60:
                bad.append("too quiet at its volume")
        else:
            on = np.nonzero(a > a.max() * 0.1)[0][0] / sr
            if on > 0.010 or a[0] > 0.01:
                bad.append(f"starts late ({on * 1000:.1f} ms)")
            tail = a[-int(0.005 * sr):]
            if a[-1] > 0.0005 or dbv(np.sqrt(np.mean(tail ** 2))) > -55:
                bad.append("ends in a click")
        lo, hi = DUR.get(f, (0.02, ONESHOT_MAX if f not in LOOPS else 120))
        if not lo <= dur <= hi:
            bad.append(f"lasts {dur:.3f} s, wants {lo}..{hi}")
        if f in ("a_wood1.wav", "a_wood2.wav", "a_wood4.wav"):
            knocks[f] = pitch(m, sr)
            notes.append(f"fundamental {knocks[f]:.1f} Hz")
        for b in bad:
            faults.append(f"{f}: {b}")
        if verbose or bad or notes:
            print(f"{f:34s} {sr:5d} {ch:2d} {dur:6.3f} {pk:6.1f} {loud:6.1f}  {'; '.join(notes + bad)}")
    if len(knocks) == 3:
        lo, mid, hi = knocks["a_wood2.wav"], knocks["a_wood1.wav"], knocks["a_wood4.wav"]
        i1, i2 = 12 * np.log2(mid / lo), 12 * np.log2(hi / mid)
        print(f"knocks low {lo:.1f} Hz, middle {mid:.1f} Hz, high {hi:.1f} Hz: "
              f"intervals {i1:.2f} and {i2:.2f} semitones")
        if min(i1, i2) < 7.0:
            faults.append("knocks less than a fifth apart")
    print(f"total {total / 1e6:.2f} MB in {len(files)} files for {len(bank)} handles")
    if total >= BUDGET:
        faults.append(f"bank is {total / 1e6:.2f} MB")
    for fl in faults:
        print("FAULT", fl)
    print(f"check: {len(files) - len({fl.split(':')[0] for fl in faults})} passed, "
          f"{len({fl.split(':')[0] for fl in faults})} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main("-v" in sys.argv))
