"""Measure a recording of the game at the radio; exit non-zero unless it holds the knocks.

    analyse_recording.py RAW [--png OUT.png]

RAW is the mixer's output, signed 16-bit little-endian stereo at 44100 Hz. The radio, tuned,
knocks a pass of six: low, middle, high, high, middle, high, each started as the one before
has played out (500 ms apart), then a pause of 1000 ms. The weather must be heard the whole
time from the radio's switch to the end, under the knocks and in the pause.
"""
import sys

import numpy as np

SR = 44100
# the knocks' fundamentals: A3, F4 and D5
NOTES = {"low": 220.0, "middle": 349.2, "high": 587.3}
PASS = ["low", "middle", "high", "high", "middle", "high"]
BEAT = 0.5
PAUSE = 1.0
FRAME = 0.005


def bandpass(x, lo, hi):
    S = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / SR)
    S[(f < lo) | (f > hi)] = 0
    return np.fft.irfft(S, len(x))


def envelope_db(x):
    n = int(FRAME * SR)
    m = len(x) // n
    e = np.sqrt(np.mean(x[: m * n].reshape(m, n) ** 2, axis=1))
    return 20 * np.log10(e + 1e-9)


def onsets(x):
    """Times where the knocks' band jumps well above what came just before."""
    env = envelope_db(bandpass(x, 150, 1200))
    found = []
    lag = int(0.03 / FRAME)
    last = -1e9
    for i in range(lag, len(env) - 1):
        before = np.median(env[max(0, i - 40):i - 2])
        if env[i] - before > 15 and env[i] >= env[i - 1] and (i - last) * FRAME > 0.25:
            # back to the frame where the rise begins
            j = i
            while j > 0 and env[j - 1] > before + 6:
                j -= 1
            found.append(j * FRAME)
            last = i
    return [sharpen(x, t) for t in found]


def sharpen(x, t):
    """The first sample near t at a fifth of the knock's first peak."""
    a = max(0, int((t - 0.02) * SR))
    seg = np.abs(x[a:a + int(0.05 * SR)])
    return (a + int(np.argmax(seg > 0.2 * seg.max()))) / SR


def spectrum(seg):
    return np.abs(np.fft.rfft(seg * np.hanning(len(seg)), 1 << 16))


def background(x, times):
    """The weather's and the noise's spectrum: the median of 200 ms windows that hold no knock."""
    n = int(0.2 * SR)
    starts = [a for a in range(0, len(x) - n, n // 2)
              if np.any(np.abs(x[a:a + n]) > 1e-4) and all(not -0.05 < a / SR - t < 0.45 for t in times)]
    return np.median([spectrum(x[a:a + n]) for a in starts], axis=0)


def fundamental(x, t, bg):
    """The strongest peak 150..900 Hz in the 200 ms after t, above the background. (Against
    the 200 ms just before, a knock's overtone still ringing would cancel the next one's note.)"""
    n = int(0.2 * SR)
    a = int(t * SR)
    if a + n > len(x):
        return None
    f = np.fft.rfftfreq(1 << 16, 1 / SR)
    S = np.clip(spectrum(x[a:a + n]) - bg, 0, None)
    band = (f > 150) & (f < 900)
    return f[int(np.argmax(S * band))]


def name_of(freq):
    return min(NOTES, key=lambda k: abs(12 * np.log2(freq / NOTES[k])))


def main(argv):
    raw = np.fromfile(argv[0], dtype="<i2")
    x = raw[: len(raw) // 2 * 2].reshape(-1, 2).astype(float) / 32768.0
    mono = x.mean(axis=1)
    print(f"recording: {len(mono) / SR:.2f} s, peak {20 * np.log10(np.abs(x).max() + 1e-9):.1f} dBFS")
    faults = []
    if np.abs(x).max() >= 32767 / 32768:
        faults.append("the output clips")

    knocks = []
    times = onsets(mono)
    bg = background(mono, times)
    for t in times:
        f0 = fundamental(mono, t, bg)
        if f0 is None:
            continue
        name = name_of(f0)
        off = 12 * np.log2(f0 / NOTES[name])
        knocks.append((t, f0, name, off))
        print(f"onset {t:7.3f} s  {f0:6.1f} Hz  {name:6s} ({off:+.2f} semitones)")

    # the first run of six that plays the pass
    names = [k[2] for k in knocks]
    start = next((i for i in range(len(knocks) - 5) if names[i:i + 6] == PASS
                  and all(abs(k[3]) < 1.0 for k in knocks[i:i + 6])), None)
    if start is None:
        faults.append(f"no pass of six knocks {'-'.join(PASS)} in {'-'.join(names) or 'nothing'}")
    else:
        run = knocks[start:start + 6]
        gaps = np.diff([k[0] for k in run])
        print("intervals", " ".join(f"{g * 1000:.0f}" for g in gaps), "ms")
        if np.any(np.abs(gaps - BEAT) > 0.06):
            faults.append(f"knocks not {BEAT * 1000:.0f} ms apart")
        nxt = knocks[start + 6][0] if len(knocks) > start + 6 else None
        if nxt is not None:
            pause = nxt - run[-1][0] - BEAT
            print(f"pause after the sixth knock: {pause * 1000:.0f} ms, then {knocks[start + 6][2]}")
            if abs(pause - PAUSE) > 0.08 or knocks[start + 6][2] != PASS[0]:
                faults.append("the pause or the next pass is wrong")
        # The weather is the only stereo sound (the rest plays in the middle), so the side
        # signal is the weather alone: from a second before the first knock to the end, no
        # quarter second of it may fall silent.
        a = max(0, int((run[0][0] - 1.0) * SR))
        b = len(mono) - int(0.2 * SR)
        q = int(0.25 * SR)
        side = (x[a:b, 0] - x[a:b, 1]) / 2

        def db(v):
            return 20 * np.log10(np.sqrt(np.mean(v ** 2)) + 1e-9)

        lv = [db(side[i:i + q]) for i in range(0, len(side) - q, q)]
        print(f"weather (side signal) by quarter second from {a / SR:.2f} s: {min(lv):.1f} .. {max(lv):.1f} dBFS")
        if min(lv) < -55 or max(lv) - min(lv) > 15:
            faults.append("the weather drops out")
        # each knock against the bed of weather and noise in the pause after the pass
        bed = db(mono[int((run[-1][0] + 0.6) * SR):int((run[-1][0] + 1.4) * SR)])
        rise = [db(mono[int(k[0] * SR):int((k[0] + 0.05) * SR)]) - bed for k in run]
        print(f"bed in the pause {bed:.1f} dBFS; knocks' first 50 ms above it by "
              + " ".join(f"{r:.1f}" for r in rise) + " dB")
        if min(rise) < 12:
            faults.append("a knock does not stand out")

    if len(argv) > 2 and argv[1] == "--png":
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
        fig, ax = plt.subplots(2, 1, figsize=(16, 7), sharex=True)
        t = np.arange(len(mono)) / SR
        ax[0].plot(t, mono, lw=0.3)
        ax[0].set_ylim(-1, 1)
        for k in knocks:
            ax[0].axvline(k[0], color="r", lw=0.6)
            ax[0].text(k[0], 0.8, f"{k[2]}\n{k[1]:.0f}", fontsize=7)
        ax[1].specgram(mono, NFFT=2048, Fs=SR, noverlap=1536, cmap="magma", vmin=-130)
        ax[1].set_ylim(0, 8000)
        ax[1].set_xlabel("s")
        fig.tight_layout()
        fig.savefig(argv[2], dpi=70)

    for fl in faults:
        print("FAULT", fl)
    print("recording: " + ("passed" if not faults else "failed"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
