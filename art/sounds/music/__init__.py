"""The music: a loop for the start-up screens, the island map, the arena and each land, each piece written as data in
a module of its own, so that changing one makes only that loop again. `sequencer` plays them."""
