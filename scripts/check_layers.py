#!/usr/bin/env python3
"""Holds every library to the libraries it declares.

Usage: scripts/check_layers.py BUILD_DIR/layers.txt

The manifest is written by the configuration (cmake/Layers.cmake): one library a line, its
name, its folders, its declared dependencies and its sources, separated by tabs. A library is
made of its sources and of every header in its folders. Fails (exit status 1) when
a library's source includes a header of a library it does not declare, or of a folder that is
no library (a tool, a test); when it declares a library it includes nothing from, so the lists
stay exact; and when the declarations form a loop, so every library sits above the ones it
includes.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def split(items):
    return [item for item in items.split(",") if item]


def read_manifest(path):
    libraries = {}
    for line in Path(path).read_text().splitlines():
        if not line.strip():
            continue
        name, folders, deps, sources = (line.split("\t") + ["", "", ""])[:4]
        libraries[name] = (split(folders), split(deps), split(sources))
    return libraries


def project_includes(source):
    for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match and "/" in match.group(1):
            yield number, match.group(1)


def find_loop(libraries):
    """A loop of declared dependencies as a list of names, or None."""
    state = {}

    def visit(name, trail):
        state[name] = "open"
        for dep in libraries[name][1]:
            if dep not in libraries:
                continue
            if state.get(dep) == "open":
                return trail[trail.index(dep):] + [dep]
            if dep not in state:
                loop = visit(dep, trail + [dep])
                if loop:
                    return loop
        state[name] = "done"
        return None

    for name in sorted(libraries):
        if name not in state:
            loop = visit(name, [name])
            if loop:
                return loop
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    manifest = Path(sys.argv[1])
    libraries = read_manifest(manifest)
    root = Path(__file__).resolve().parent.parent
    owner = {folder: name for name, (folders, _, _) in libraries.items() for folder in folders}

    problems = []
    for name, (folders, deps, sources) in sorted(libraries.items()):
        files = [root / source for source in sources if not Path(source).is_absolute()]
        for folder in folders:
            files += sorted((root / folder).glob("*.h"))
        used = set()
        for source in files:
            for number, header in project_includes(source):
                where = f"{source.relative_to(root)}:{number}"
                target = owner.get(str(Path(header).parent))
                if target is None:
                    problems.append(f'{where}: {name} includes "{header}", which is in no library')
                elif target != name and target not in deps:
                    problems.append(f'{where}: {name} includes "{header}" of {target}, '
                                    f"which it does not declare")
                else:
                    used.add(target)
        for dep in deps:
            if dep in libraries and dep not in used:
                problems.append(f"{name} declares {dep} but includes nothing from it")

    loop = find_loop(libraries)
    if loop:
        problems.append("the declared dependencies loop: " + " -> ".join(loop))

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering problem(s)")
        return 1
    print(f"{len(libraries)} libraries include only what they declare")
    return 0


if __name__ == "__main__":
    sys.exit(main())
