"""Makes the spoken lines, the effects and the tunes of sounds/ as MP3 files in Resources/.

Any arguments are filters: only the sounds whose names hold one of them are made.
"""

import sys
import tomllib
from concurrent.futures import ThreadPoolExecutor
from functools import partial

from audio import RATE, levelled, write_mp3
from folders import ART, RESOURCES
from narrator import speak
from scores import play_effect, play_tune

# Loudness in decibels. The narrator often speaks over an effect or a tune.
VOICE_LEVEL = -16
OTHER_LEVEL = -19
SPECIAL_LEVELS = {"snoring": -22}  # it goes on for as long as the panda sleeps


def read(name):
    return tomllib.loads((ART / f"sounds/{name}.toml").read_text())


def say(sentence, longest):
    samples = speak(sentence)
    if len(samples) > longest * RATE:
        sys.exit(f"'{sentence}' takes {len(samples) / RATE:.2f} s, more than {longest} s")
    return samples


def recipes():
    """The name of every sound, the function that makes it and its loudness."""
    for group in read("lines").values():
        for name, sentence in group["lines"].items():
            yield name, partial(say, sentence, group["longest"]), VOICE_LEVEL
    for name, notes in read("effects").items():
        yield name, partial(play_effect, notes), SPECIAL_LEVELS.get(name, OTHER_LEVEL)
    for name, tune in read("tunes").items():
        yield name, partial(play_tune, tune), OTHER_LEVEL


def render(name, make, level):
    write_mp3(levelled(make(), level), RESOURCES / f"{name}.mp3")


def main(filters):
    chosen = [recipe for recipe in recipes() if not filters or any(f in recipe[0] for f in filters)]
    with ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(lambda recipe: render(*recipe), chosen))
    print(f"{len(chosen)} sounds")


if __name__ == "__main__":
    main(sys.argv[1:])
