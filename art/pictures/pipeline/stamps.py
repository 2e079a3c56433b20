"""Remembers which sources each final picture was made from, in a .stamps file beside its view module.

A picture's sources are its module and the sets, props and views that this imports. The kit is left out:
after a change there, name the pictures that should be rendered again.
"""

import ast
import functools
import hashlib
import sys
from pathlib import Path

from pipeline import FINALS, SOURCES

TRACKED = ("views", "sets", "props")


def is_stale(output):
    module = _module_file(output)
    return not (FINALS / output.path).exists() or _read(module).get(output.path) != _fingerprint(module)


def record(output):
    module = _module_file(output)
    stamps = {**_read(module), output.path: _fingerprint(module)}
    module.with_suffix(".stamps").write_text("".join(f"{path} {stamps[path]}\n" for path in sorted(stamps)))


def _module_file(output):
    return Path(sys.modules[output.view.module].__file__)


def _read(module):
    file = module.with_suffix(".stamps")
    return dict(line.split() for line in file.read_text().splitlines()) if file.exists() else {}


@functools.cache
def _fingerprint(module):
    """Hashes syntax trees, so that comments and formatting do not count."""
    trees, waiting = {}, [module]
    while waiting:
        file = waiting.pop()
        if file not in trees:
            trees[file] = ast.parse(file.read_text())
            waiting += _imported_files(trees[file])
    return hashlib.sha256("".join(ast.dump(trees[file]) for file in sorted(trees)).encode()).hexdigest()[:12]


def _imported_files(tree):
    names = []
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            names += [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom) and node.module:
            names += [node.module, *(f"{node.module}.{alias.name}" for alias in node.names)]
    files = (SOURCES / f"{name.replace('.', '/')}.py" for name in names if name.startswith(TRACKED))
    return [file for file in files if file.exists()]
