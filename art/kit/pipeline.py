"""Brings an output folder up to date.

An asset's fingerprint covers the module that declares it, all that this module imports from art/, and its extra
inputs. A manifest in the output folder remembers the fingerprint that each file was made from.
"""

import ast
import fcntl
import functools
import hashlib
import importlib.util
import json
import multiprocessing
import os
import re
import sys
import time
import traceback

from kit import registry

MANIFEST = ".manifest.json"
IMPORT_STATEMENT = re.compile(r"^[ \t]*(from [\w.]+ import (?:\([^)]*\)|.+)|import [\w.]+(?: as \w+)?$)", re.MULTILINE)


def build(out, pattern="", jobs=1):
    """Makes what is missing or outdated and removes what is no longer declared. Returns whether all went well."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return _build(out, pattern, jobs)


def _build(out, pattern, jobs):
    started = time.monotonic()
    assets = registry.discover()
    manifest = _read_manifest(out)
    fingerprint = Fingerprints(registry.source_files()).of

    stale = manifest.keys() - {output for asset in assets for output in asset.outputs}
    for output in stale:
        (out / output).unlink(missing_ok=True)
        del manifest[output]

    def is_current(asset):
        return all(manifest.get(path) == fingerprint(asset) and (out / path).exists() for path in asset.outputs)

    due = [asset.outputs[0] for asset in assets if asset.matches(pattern) and not is_current(asset)]
    if not due and not stale:
        return True

    failures = 0
    with multiprocessing.get_context("fork").Pool(max(1, min(jobs, len(due)))) as pool:
        for output, error in pool.imap_unordered(functools.partial(_make, out), due):
            asset = registry.producer_of(output)
            manifest.update(dict.fromkeys(asset.outputs, None if error else fingerprint(asset)))
            if error:
                failures += 1
                print(f"art: {output} failed\n{error}", file=sys.stderr)
    _write_atomically(out / MANIFEST, json.dumps(manifest, indent=0, sort_keys=True).encode())
    print(f"art: {len(due) - failures} made, {failures} failed, {len(stale)} removed", end="")
    print(f" in {time.monotonic() - started:.1f} s")
    return failures == 0


class Fingerprints:
    """Hashes of the sources that assets depend on."""

    def __init__(self, modules):
        self._modules = modules
        self._imports = functools.cache(self._imports)
        self._of_module = functools.cache(self._of_module)

    def of(self, asset):
        digest = hashlib.sha1(self._of_module(asset.module))
        for path in asset.inputs:
            digest.update(path.read_bytes())
        return digest.hexdigest()

    def _of_module(self, root):
        reached, waiting = set(), [root]
        while waiting:
            name = waiting.pop()
            if name not in reached:
                reached.add(name)
                waiting += self._imports(name)
        return hashlib.sha1(b"".join(self._modules[name].read_bytes() for name in sorted(reached))).digest()

    def _imports(self, name):
        path = self._modules[name]
        package = name if path.name == "__init__.py" else name.rpartition(".")[0]
        found = [package]
        # Parsing the import statements alone keeps a run with nothing to do short.
        for text in IMPORT_STATEMENT.findall(path.read_text(encoding="utf-8")):
            statement = ast.parse(text).body[0]
            if isinstance(statement, ast.Import):
                found += [alias.name for alias in statement.names]
            else:
                source = importlib.util.resolve_name("." * statement.level + (statement.module or ""), package)
                found += [source] + [f"{source}.{alias.name}" for alias in statement.names]
        return [module for module in found if module in self._modules]


def _make(out, output):
    asset = registry.producer_of(output)
    try:
        for path, result in zip(asset.outputs, asset.make(), strict=True):
            _write_atomically(out / path, _encode(result))
    except Exception:
        return output, traceback.format_exc()
    return output, None


def _encode(result):
    if isinstance(result, (bytes, bytearray)):
        return result
    if isinstance(result, (dict, list)):
        return json.dumps(result, ensure_ascii=False, separators=(",", ":")).encode()
    return result.encode()


def _write_atomically(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.partial")
    partial.write_bytes(content)
    os.replace(partial, path)


def _read_manifest(out):
    try:
        return json.loads((out / MANIFEST).read_text())
    except (FileNotFoundError, json.JSONDecodeError):
        return {}
