"""Plays the effects and the tunes that are written down under sounds/."""

import re
from typing import NamedTuple

import numpy as np

from audio import count, curve, faded, mixed
from instruments import INSTRUMENTS

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}

TUNE_SECONDS = 5.9
RINGING = {"bell": 0.6, "marimba": 0.2, "pluck": 0.25, "steel": 0.3}  # seconds past their step
DRUMS = {"drum": "G3>G2 .14 .4", "shaker": "E8 .08 .2", "wood": "D6 .06 .15"}
ECHOES = ((0, 1), (0.043, 0.14), (0.079, 0.1), (0.131, 0.07), (0.197, 0.04))


class Note(NamedTuple):
    start: float
    instrument: str
    keys: list  # the semitones that it glides through; middle C is 60
    length: float
    gain: float = 1


def key_of(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + LETTERS[letter] + ACCIDENTALS[accidental]


def read_note(text):
    start, instrument, pitch, *numbers = text.split()
    keys = [key_of(name) for name in pitch.split(">")]
    return Note(float(start), instrument, keys, *map(float, numbers))


def play(notes):
    def sound_of(note):
        pitch = 440 * np.exp2((curve(note.keys, count(note.length)) - 69) / 12)
        return note.gain * INSTRUMENTS[note.instrument](pitch)

    return mixed([(note.start, sound_of(note)) for note in notes])


def play_effect(texts):
    return play(map(read_note, texts))


def timed(steps, step_seconds):
    """The (start, name, length) of every note in a list of steps."""
    for index, name in enumerate(steps):
        if name not in ("-", "."):
            end = index + 1
            while end < len(steps) and steps[end] == "-":
                end += 1
            yield index * step_seconds, name, (end - index) * step_seconds


def chord_keys(chord, octave):
    root = key_of(chord.removesuffix("m") + octave)
    return {"1": root, "3": root + (3 if chord.endswith("m") else 4), "5": root + 7, "8": root + 12}


def backing_notes(backing, chords, step_seconds):
    heading, pattern = backing.split(":")
    instrument, octave, gain = heading.split()
    bar = pattern.split()
    ending = [next(step for step in bar if step != ".")] + ["-"] * (len(bar) - 1)
    for number, chord in enumerate(chords):
        keys = chord_keys(chord, octave)
        steps = bar if number < len(chords) - 1 else ending
        for start, tones, length in timed(steps, step_seconds):
            start += number * len(bar) * step_seconds
            for tone in tones:
                yield Note(start, instrument, [keys[tone]], length, float(gain))


def play_tune(tune):
    melody, chords = tune["melody"].replace("|", " ").split(), tune["chords"].split()
    step_seconds = TUNE_SECONDS / len(melody)
    notes = [
        Note(start, tune["instrument"], [key_of(name)], length)
        for start, name, length in timed(melody, step_seconds)
    ]
    for backing in tune["backing"]:
        notes += backing_notes(backing, chords, step_seconds)
    for start, drum, _ in timed(tune["drums"].split() * (len(chords) - 1), step_seconds):
        notes.append(read_note(f"{start} {drum} {DRUMS[drum]}"))

    dry = play(n._replace(length=n.length + RINGING.get(n.instrument, 0)) for n in notes)
    in_a_room = mixed([(delay, dry * gain) for delay, gain in ECHOES])
    return faded(in_a_room[: count(TUNE_SECONDS)], 0.001, 0.25)
