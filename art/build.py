#!/usr/bin/env python3
"""Makes the game's models, sprites, sounds and generated templates from the sources in this folder."""

import argparse
import os
import sys
from pathlib import Path


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", nargs="?", default="", help="only assets whose path contains this (* and ? work)")
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--out", type=Path, help="folder to bring up to date")
    action.add_argument("--table", action="store_true", help="print the models' sizes, clips and events")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    arguments = parser.parse_args()

    # Kept byte code would hide an edit of the same length that is made within the same second.
    sys.dont_write_bytecode = True
    from kit import pipeline

    if arguments.table:
        from kit import catalogue

        catalogue.print_table(arguments.pattern)
        return 0
    return 0 if pipeline.build(arguments.out, arguments.pattern, arguments.jobs) else 1


if __name__ == "__main__":
    sys.exit(main())
