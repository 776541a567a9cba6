"""The hero, those on his side, and the common enemies."""
