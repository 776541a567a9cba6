"""Models that skills raise from the ground."""
