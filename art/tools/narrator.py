"""The narrator's voice. To change the voice, replace `speak`."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from audio import RATE, trimmed

VOICE = "cmu_us_slt_arctic_hts"
PACE = 0.9  # of the voice's own, which is quick for small children


def speak(sentence):
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "line.wav"
        pace = f"""(set! hts_engine_params (cons '("-r" {PACE}) hts_engine_params))"""
        festival = ["text2wave", "-eval", f"(voice_{VOICE})", "-eval", pace, "-o", file]
        subprocess.run(festival, input=sentence.encode(), check=True)
        effects = f"gain -6 highpass 90 rate {RATE}"
        sox = ["sox", "-D", file, "-t", "f32", "-", *effects.split()]
        raw = subprocess.run(sox, stdout=subprocess.PIPE, check=True).stdout
    return trimmed(np.frombuffer(raw, np.float32).astype(float))
