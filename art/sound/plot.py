"""Draw waveform and spectrogram of baked files, to look at them.

    plot.py OUT.png FILE [FILE ...]   (files under assets/sound/)
"""
import os
import subprocess
import sys

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from scipy.io import wavfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def read(f):
    p = os.path.join(ROOT, "assets", "sound", f)
    if f.endswith(".mp3"):
        raw = subprocess.run(["ffmpeg", "-v", "quiet", "-i", p, "-f", "s16le", "-ac", "1",
                              "-ar", "44100", "-"], capture_output=True, check=True).stdout
        return 44100, np.frombuffer(raw, np.int16) / 32768.0
    sr, x = wavfile.read(p)
    x = x / 32768.0
    return sr, (x if x.ndim == 1 else x.mean(axis=1))


def main(out, files):
    fig, ax = plt.subplots(len(files), 2, figsize=(14, 2.2 * len(files)), squeeze=False)
    for i, f in enumerate(files):
        sr, x = read(f)
        t = np.arange(len(x)) / sr
        ax[i, 0].plot(t, x, lw=0.4)
        ax[i, 0].set_ylim(-1, 1)
        ax[i, 0].set_title(f, fontsize=8)
        # 90 dB under each file's own loudest cell: a ring that outlasts the blow shows
        # as a line whatever the file's level
        nf = 1024 if len(x) > 20000 else 256
        S = ax[i, 1].specgram(x, NFFT=nf, Fs=sr, noverlap=nf * 3 // 4, cmap="magma")[0]
        top = 10 * np.log10(S.max() + 1e-30)
        ax[i, 1].images[-1].set_clim(top - 90, top)
        ax[i, 1].set_ylim(0, min(sr / 2, 12000))
    fig.tight_layout()
    fig.savefig(out, dpi=70)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
