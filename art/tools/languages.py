"""Writes languages/texts.toml as Resources/MultiLanguage.plist."""

import plistlib
import sys
import tomllib

from folders import ART, RESOURCES


def main():
    source = tomllib.loads((ART / "languages/texts.toml").read_text(encoding="utf-8"))
    languages, table = source["languages"], {}
    for key, texts in source["texts"].items():
        if odd := set(languages) ^ set(texts):
            sys.exit(f"'{key}': missing or unknown languages: {', '.join(sorted(odd))}")
        table[key] = [texts[language] for language in languages]
    (RESOURCES / "MultiLanguage.plist").write_bytes(plistlib.dumps(table, sort_keys=False))
    print(f"{len(table)} texts in {len(languages)} languages")


if __name__ == "__main__":
    main()
