"""Every character: the shared rigs, parts and moves here, and the designs themselves in the sub-packages."""
