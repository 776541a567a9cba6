"""The sound effects, synthesised from tones and noise."""
