"""Writes each emitter of particles/emitters.toml as a property list in Resources/."""

import plistlib
import sys
import tomllib

from folders import ART, RESOURCES

KEYS = {
    "pictures", "colours", "burst", "rate", "duration", "life", "spreadX", "spreadY",
    "direction", "speed", "gravityX", "gravityY", "drag", "startSize", "endSize",
    "angle", "spin", "sway", "fadeIn", "fadeOut",
}


def read_emitters():
    """Returns the emitters by name, each completed from the one that it is `like`."""
    emitters = {}
    for name, keys in tomllib.loads((ART / "particles/emitters.toml").read_text()).items():
        model = emitters[keys.pop("like")] if "like" in keys else {}
        emitters[name] = model | keys
    return emitters


def main():
    emitters = read_emitters()
    for name, emitter in emitters.items():
        if unknown := set(emitter) - KEYS:
            sys.exit(f"{name}: unknown keys: {', '.join(sorted(unknown))}")
        for picture in emitter["pictures"]:
            if not (RESOURCES / picture).exists():
                sys.exit(f"{name}: there is no picture '{picture}'")
        (RESOURCES / f"{name}.plist").write_bytes(plistlib.dumps(emitter, sort_keys=False))
    print(f"{len(emitters)} particle files")


if __name__ == "__main__":
    main()
