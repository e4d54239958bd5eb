"""Where the sources are and where the results go."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
RESOURCES = ART.parent / "Resources"
