"""Mono audio as arrays of samples between -1 and 1: shaping, measuring and encoding."""

import subprocess
import tempfile
import wave

import numpy as np

RATE = 44100
CEILING = 10 ** (-2 / 20)  # leaves room for the overshoot of MP3 decoding


def count(seconds):
    return round(seconds * RATE)


def clock(samples):
    """The time of each sample."""
    return np.arange(len(samples)) / RATE


def curve(points, size):
    """A line of `size` values through evenly spaced points."""
    return np.interp(np.linspace(0, 1, size), np.linspace(0, 1, len(points)), points)


def faded(samples, attack, release):
    time = clock(samples)
    ramp = np.minimum(1, np.minimum(time / attack, time[::-1] / release))
    return samples * np.sin(ramp * np.pi / 2) ** 2


def filtered(samples, gain_at):
    """Applies a gain that is a function of the frequency in hertz."""
    size = len(samples) + count(0.1)
    gains = gain_at(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(np.fft.rfft(samples, size) * gains, size)[: len(samples)]


def mixed(parts):
    """Adds up (start in seconds, samples) pairs."""
    total = np.zeros(max(count(start) + len(samples) for start, samples in parts))
    for start, samples in parts:
        total[count(start) : count(start) + len(samples)] += samples
    return total


def power(samples, seconds):
    """The mean square of the samples in a window around each."""
    size = count(seconds)
    sums = np.cumsum(np.pad(samples**2, (size // 2 + 1, size - size // 2 - 1)))
    return (sums[size:] - sums[:-size]) / size


def trimmed(samples):
    """Without the silence at both ends."""
    level = power(samples, 0.005)
    heard = np.flatnonzero(level > level.max() * 10 ** (-42 / 10))
    return faded(samples[heard[0] : heard[-1] + count(0.03)], 0.003, 0.03)


def loudness(samples):
    """In decibels, weighted like the ear and leaving out the pauses."""

    def ear(hertz):
        return hertz / np.hypot(hertz, 80) * (1 + 0.58 * hertz**2 / (hertz**2 + 1500**2))

    level = power(filtered(samples, ear), 0.2)
    return 10 * np.log10(level[level > level.max() / 10].mean())


def levelled(samples, decibels):
    """At the given loudness, with the few peaks that come near the ceiling rounded off."""
    samples = samples * 10 ** ((decibels - loudness(samples)) / 20)
    knee = 0.75 * CEILING
    excess = np.maximum(np.abs(samples) - knee, 0)
    rounded = (CEILING - knee) * np.tanh(excess / (CEILING - knee))
    return samples - np.sign(samples) * (excess - rounded)


def write_mp3(samples, file):
    """The encoder's header records its padding, which the decoder then leaves out."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as writer:
            writer.setparams((1, 2, RATE, len(samples), "NONE", ""))
            writer.writeframes(np.round(samples * 32767).astype(np.int16).tobytes())
        options = f"--quiet -m m -V 3 --resample {RATE / 1000}"
        subprocess.run(["lame", *options.split(), source.name, file], check=True)
