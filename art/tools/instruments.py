"""The instruments. Each turns a pitch, one value in hertz for every sample, into samples."""

import numpy as np

from audio import RATE, clock, curve, faded, filtered, power

HIGHEST_PARTIAL = 9000

# The first three resonances of a very small mouth, in hertz.
VOWELS = {
    "a": (1050, 1650, 3400),
    "e": (720, 2500, 3500),
    "i": (480, 3000, 3900),
    "o": (620, 1050, 3300),
    "u": (430, 900, 3100),
    "l": (420, 1600, 3300),
    "m": (280, 600, 2200),
}


def phase_of(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def wave(like, hertz):
    return np.sin(2 * np.pi * hertz * clock(like))


def decay(like, speed=1):
    """Falls by 35 dB over the note at speed 1."""
    return np.exp(-4 * speed * np.linspace(0, 1, len(like)))


def partial(pitch, ratio):
    """A sine at a multiple of the pitch, faded away where it would be shrill."""
    return np.sin(phase_of(pitch) * ratio) * np.clip((HIGHEST_PARTIAL - pitch * ratio) / 2000, 0, 1)


def noise(pitch, width):
    """A band of noise around the pitch; `width` is its share of the mean pitch."""
    random = np.random.RandomState(int(pitch.sum()) % 2**32)
    half = width * pitch.mean() / 2
    sides = [
        filtered(random.standard_normal(len(pitch)), lambda hertz: np.exp(-((hertz / half) ** 2)))
        for _ in range(2)
    ]
    band = sides[0] * np.sin(phase_of(pitch)) + sides[1] * np.cos(phase_of(pitch))
    return 0.4 * band / band.std()


def struck(*partials, attack=0.002):
    """Rings and dies away. Each partial is (ratio to the pitch, strength, speed of decay)."""

    def play(pitch):
        tone = sum(partial(pitch, r) * gain * decay(pitch, speed) for r, gain, speed in partials)
        return faded(tone, attack, 0.02)

    return play


def blown(*harmonics, vibrato=0.005, rate=6):
    """Holds its tone, which has the given strengths of harmonics."""

    def play(pitch):
        pitch = pitch * (1 + vibrato * wave(pitch, rate))
        tone = sum(partial(pitch, number) * gain for number, gain in enumerate(harmonics, 1))
        return faded(0.6 * tone * decay(pitch, 0.1), 0.02, 0.05)

    return play


def voiced(vowels, mouth=1, breathy=False, flutter=0):
    """Sings through the vowels. A larger `mouth` is darker; `flutter` rattles at that rate."""

    def play(pitch):
        pitch = pitch * (1 + 0.008 * wave(pitch, 6.5) + 0.003 * wave(pitch, 17))
        resonances = [curve(row, len(pitch)) / mouth for row in zip(*map(VOWELS.get, vowels))]
        tone = np.zeros(len(pitch))
        for number in range(1, int(HIGHEST_PARTIAL / pitch.min()) + 1):
            gain = sum(
                strength / (1 + ((pitch * number - centre) / (90 + 0.08 * centre)) ** 2)
                for centre, strength in zip(resonances, (1, 0.9, 0.3))
            )
            tone += partial(pitch, number) * (gain + 0.25 / number**2) / np.sqrt(number)
        tone *= 0.4 / np.sqrt(power(tone, 0.04))
        tone += 0.04 * noise(resonances[1], 0.6)
        if flutter:
            tone *= 0.6 + 0.4 * wave(pitch, flutter)
        if breathy:
            breath = 0.3 * noise(resonances[1], 0.6) * np.exp(-clock(pitch) / 0.025)
            tone = faded(tone, 0.04, 0.001) + breath
        return faded(tone * decay(pitch, 0.12), 0.012, 0.3 * len(pitch) / RATE)

    return play


def swish(pitch):
    return faded(noise(pitch, 0.9) * np.sin(np.linspace(0, np.pi, len(pitch))) ** 0.8, 0.005, 0.01)


def crunch(pitch):
    grains = np.abs(noise(np.full(len(pitch), 90.0), 2)) * 3
    return faded(noise(pitch, 1.2) * np.minimum(grains, 1.5) * decay(pitch, 0.6), 0.002, 0.015)


def shaker(pitch):
    return faded(noise(pitch, 0.6) * decay(pitch), 0.008, 0.01)


def spring(pitch):
    wobble = 1 + 0.12 * wave(pitch, 24) * decay(pitch, 0.4)
    return struck((1, 1, 0.5), (2, 0.4, 0.8), (3, 0.2, 1))(pitch * wobble)


def snore(pitch):
    rattle = voiced("ooa", mouth=1.3, flutter=26)(pitch)
    return rattle * curve([0.25, 0.8, 1, 1], len(pitch))


INSTRUMENTS = {
    "bass": struck((1, 1, 0.5), (2, 0.6, 0.7), (3, 0.3, 1), (4, 0.12, 1.4), attack=0.006),
    "bell": struck((1, 0.8, 1), (2, 0.22, 1.5), (3, 0.08, 2), (5.4, 0.05, 5)),
    "drum": struck((1, 1, 1), (1.6, 0.35, 2), (2.3, 0.2, 3)),
    "marimba": struck((1, 1, 1), (4, 0.22, 3.5), (9.2, 0.04, 8)),
    "pluck": struck(*((n, 0.75 / n**1.4, 0.6 + 0.3 * n) for n in range(1, 9))),
    "pop": struck((1, 1, 0.6), (2, 0.1, 1.5), attack=0.003),
    "steel": struck((1, 0.7, 0.9), (2.005, 0.5, 0.9), (3.01, 0.2, 1.5), (4, 0.08, 2), attack=0.008),
    "tin": struck((1, 0.5, 1), (1.58, 0.5, 1.2), (2.41, 0.45, 1.3), (3.87, 0.3, 2), (6.3, 0.2, 3)),
    "wood": struck((1, 1, 1.2), (2.57, 0.35, 2.5), attack=0.001),
    "buzz": blown(0.6, 0.5, 0.4, 0.35, 0.3, 0.2, 0.15, 0.1, vibrato=0.04, rate=30),
    "flute": blown(1, 0.25, 0.1, 0.03),
    "reed": blown(0.8, 0.15, 0.45, 0.1, 0.22, 0.05, 0.08),
    "whistle": blown(1, 0.04, vibrato=0.01, rate=9),
    "aww": voiced("oaaou"),
    "hah": voiced("ae", breathy=True),
    "hee": voiced("ei", breathy=True),
    "hoo": voiced("ou", breathy=True),
    "lah": voiced("laaaa"),
    "nom": voiced("laomm"),
    "raspberry": voiced("lul", flutter=34),
    "whee": voiced("ueiii"),
    "yawn": voiced("eaaoum", breathy=True),
    "croak": voiced("uaae", mouth=1.35, flutter=30),
    "meow": voiced("mieaou"),
    "oink": voiced("ooim", mouth=1.1, breathy=True),
    "crunch": crunch,
    "shaker": shaker,
    "snore": snore,
    "spring": spring,
    "swish": swish,
    "rest": np.zeros_like,
}
