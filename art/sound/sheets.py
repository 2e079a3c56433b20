"""Contact sheets: the waveform and the spectrogram of every sound."""

import numpy as np
from matplotlib.figure import Figure
from scipy import signal

from dsp import RATE, decibels, duration, peak
from mastering import loudest_moment

COLUMNS, ROWS = 6, 6


def _draw(figure, cell, name, x):
    wave, spectrum = (
        figure.add_subplot(half) for half in cell.subgridspec(2, 1, hspace=0, height_ratios=(1, 2))
    )
    seconds, x = duration(x), x[0]
    outline = np.array([peak(piece) for piece in np.array_split(x, 400)])
    wave.fill_between(np.linspace(0, seconds, len(outline)), -outline, outline, linewidth=0)
    wave.set(xlim=(0, seconds), xticks=[], yticks=[])
    wave.set_title(f"{name}  peak {decibels(peak(x)):.0f}  loud {loudest_moment(x):.0f}", fontsize=9, pad=2)

    window = 512 if seconds < 10 else 4096
    hertz, _, frames = signal.stft(x, RATE, nperseg=window, nfft=max(window, 2048))
    rows = decibels(np.abs(frames[np.searchsorted(hertz, np.geomspace(50, 16000, 160))]))
    spectrum.imshow(
        rows, "magma", aspect="auto", origin="lower", extent=(0, seconds, 0, 1), vmin=rows.max() - 65
    )
    spectrum.set_yticks(np.log(np.array([100, 1000, 10000]) / 50) / np.log(16000 / 50), ["100", "1k", "10k"])
    spectrum.tick_params(labelsize=7, pad=1)


def write(folder, decoded):
    folder.mkdir(parents=True, exist_ok=True)
    entries, size = list(decoded.items()), COLUMNS * ROWS
    for first in range(0, len(entries), size):
        figure = Figure(figsize=(20, 13))
        grid = figure.add_gridspec(ROWS, COLUMNS, left=0.02, right=0.99, top=0.98, bottom=0.02, wspace=0.1)
        for index, (name, x) in enumerate(entries[first : first + size]):
            _draw(figure, grid[index], name, x)
        figure.savefig(folder / f"sounds-{first // size + 1}.png")
