"""The list of everything that can be built. Any module under art/ adds to it while it is imported."""

import fnmatch
import importlib
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ART = Path(__file__).resolve().parent.parent
PROJECT = ART.parent


@dataclass(frozen=True)
class Asset:
    outputs: tuple[str, ...]
    make: Callable
    inputs: tuple[Path, ...]
    module: str

    def matches(self, pattern):
        return any(fnmatch.fnmatchcase(output, f"*{pattern}*") for output in self.outputs)


_by_output: dict[str, Asset] = {}


def declare(outputs, make, inputs=()):
    """Declares that `make()` gives the content of `outputs`: one path, or a list of paths and as many results.

    A result is bytes, text, a dict or list (written as JSON) or anything with `encode()`, such as a Model.
    `inputs` names the files other than Python sources that `make` reads, relative to the project's root.
    """
    paths = (outputs,) if isinstance(outputs, str) else tuple(outputs)
    make_all = (lambda: (make(),)) if isinstance(outputs, str) else make
    declared = Asset(paths, make_all, tuple(PROJECT / path for path in inputs), _module_being_imported())
    for path in paths:
        if path in _by_output:
            raise ValueError(f"{path} is declared by both {_by_output[path].module} and {declared.module}")
        _by_output[path] = declared


def asset(*outputs, inputs=()):
    """`declare` as a decorator."""

    def decorate(make):
        declare(outputs[0] if len(outputs) == 1 else outputs, make, inputs)
        return make

    return decorate


def source_files():
    """Every module of the packages under art/, by its dotted name."""
    modules = {}
    for path in sorted(ART.glob("*/**/*.py")):
        parts = path.relative_to(ART).with_suffix("").parts
        modules[".".join(parts[:-1] if parts[-1] == "__init__" else parts)] = path
    return modules


def discover():
    """Imports every module and returns the assets, in the order of their declaration."""
    for name in source_files():
        importlib.import_module(name)
    return list({declared.outputs: declared for declared in _by_output.values()}.values())


def producer_of(output):
    return _by_output[output]


def _module_being_imported():
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]
