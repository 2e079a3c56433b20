"""Writes WAV and MP3 files, and reads them back through libsndfile, the decoder that the game uses."""

import ctypes
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from dsp import RATE

_READ_MODE = 0x10


class _Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64)] + [
        (name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable")
    ]


def write(path, x):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(x.T * 32767).astype(np.int16)
    if path.suffix == ".wav":
        wavfile.write(path, RATE, pcm)
        return
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "source.wav"
        wavfile.write(source, RATE, pcm)
        # LAME's header records the encoder's padding, which lets the decoder close a loop exactly.
        subprocess.run(["lame", "--quiet", "-V", "2", source, path], check=True)


def read(path):
    """The file's samples, as (channels, time)."""
    library = ctypes.CDLL("libsndfile.so.1")
    library.sf_open.restype = ctypes.c_void_p
    library.sf_readf_double.restype = ctypes.c_int64
    info = _Info()
    handle = ctypes.c_void_p(library.sf_open(bytes(path), _READ_MODE, ctypes.byref(info)))
    if not handle or info.rate != RATE:
        raise OSError(f"{path} is missing, or is not a {RATE} Hz sound file")
    frames = np.zeros((info.frames, info.channels))
    count = library.sf_readf_double(handle, ctypes.c_void_p(frames.ctypes.data), ctypes.c_int64(info.frames))
    library.sf_close(handle)
    return frames[:count].T
