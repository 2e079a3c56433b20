"""The command line of art/pictures/build."""

import argparse
import contextlib
import importlib
import itertools
import sys
import time
import traceback
from fnmatch import fnmatch
from pathlib import Path

from kit.view import Output, View
from pipeline import CACHE, FINALS, SOURCES, cutting, report, sheets, stamps
from pipeline.shoot import DRAFT, FINAL, Shoot


def main():
    try:
        _build()
    except Exception:
        # Blender would print this among its progress, which is thrown away.
        sys.exit(traceback.format_exc())


def _build():
    options = _options()
    views, broken = _discover()
    outputs = _select(views, options.names)
    if options.stale or not options.names:
        outputs = [output for output in outputs if stamps.is_stale(output)]
    if options.state is not None:
        outputs = [_trial(view, options.state) for view in dict.fromkeys(each.view for each in outputs)]

    for view, group in itertools.groupby(outputs, lambda output: output.view):
        _handle(view, list(group), options)
    if broken and not options.names:
        sys.exit(1)


def _options():
    parser = argparse.ArgumentParser("art/pictures/build", description="Renders the game's 3D pictures.")
    add = parser.add_argument
    add(
        "names", nargs="*", help="views, files (main_b5.jpg), area/module, areas or globs; else what is stale"
    )
    add("-d", "--draft", action="store_true", help="render small and fast, into the cache")
    add("-s", "--state", help='draft one whole picture in a state, such as "lamps=(2, 3), drawer=True"')
    add("-f", "--full", action="store_true", help="draft at the final size and quality")
    add("-o", "--outlines", action="store_true", help="outline hotspots and overlays on the contact sheet")
    add("--sheet", action="store_true", help="render nothing; make contact sheets of the finals")
    add("--stale", action="store_true", help="keep to the pictures that are missing or whose sources changed")
    add("--list", action="store_true", help="render nothing; list the pictures")
    add("--accept", action="store_true", help="render nothing; stamp the finals as up to date")
    with contextlib.redirect_stdout(sys.stderr):
        options = parser.parse_intermixed_args(sys.argv[sys.argv.index("--") + 1 :])
    options.draft = options.draft or options.full or options.state is not None
    return options


def _discover():
    """Every view, and whether a module failed to load: that need not stop work on the others."""
    views, broken = {}, False
    for file in sorted(SOURCES.glob("views/*/*.py")):
        name = ".".join(file.relative_to(SOURCES).with_suffix("").parts)
        try:
            module = importlib.import_module(name)
        except Exception:
            report(f"{name} does not load:\n{traceback.format_exc(-2)}")
            broken = True
            continue
        for found in vars(module).values():
            for view in found if isinstance(found, list) else [found]:
                if isinstance(view, View):
                    views.setdefault(view, name)
    for view, name in views.items():
        view.module = view.build.__module__ if view.build.__module__.startswith("views.") else name
    return list(views), broken


def _select(views, patterns):
    def matches(output, pattern):
        _, area, module = output.view.module.split(".")
        names = (output.view.name, Path(output.path).name, area, f"{area}/{module}")
        return any(fnmatch(name, pattern) for name in names)

    outputs = [output for view in views for output in view.outputs]
    for pattern in patterns:
        if not any(matches(output, pattern) for output in outputs):
            sys.exit(f"nothing is called {pattern}")
    return [output for output in outputs if any(matches(output, pattern) for pattern in patterns or ["*"])]


def _trial(view, state):
    """A whole picture of a view in a state given on the command line."""
    path = f"trial/{view.name}{Path(view.outputs[0].path).suffix}"
    return Output(view, "picture", path, (0, 0, *view.canvas), eval(f"dict({state})", {}))


def _handle(view, outputs, options):
    if options.list:
        for output in outputs:
            report(f"{output.path:44} {view.name:28} {'stale' if stamps.is_stale(output) else ''}")
    elif options.accept:
        for output in outputs:
            stamps.record(output)
    else:
        folder = CACHE / "drafts" if options.draft else FINALS
        if not options.sheet:
            _render(view, outputs, folder, options)
        for path in sheets.write(outputs, folder, CACHE / view.name, options.outlines):
            report(f"sheet: {path}")


def _render(view, outputs, folder, options):
    shoot = Shoot(view, DRAFT if options.draft and not options.full else FINAL)
    # The largest go first, so that smaller ones in the same state are cut from them.
    for output in sorted(outputs, key=lambda each: -each.rect[2] * each.rect[3]):
        started = time.monotonic()
        cutting.write(cutting.make(output, shoot), folder / output.path)
        if not options.draft:
            stamps.record(output)
        report(f"{time.monotonic() - started:5.1f} s  {folder / output.path}")
