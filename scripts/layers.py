#!/usr/bin/env python3
"""Checks that each file of the repository reads only what its layer may see.

It reads what the compiler itself recorded: the headers that every object of a build read (ninja's deps log). So no
spelling of an include gets round it, whether through an include folder, from the repository's root or relative to
the including file, and a header that includes another counts against every file that reads it. A header that no file
of its own layer reads is preprocessed on its own, with the command of a file that reads it.

    scripts/layers.py BUILD                        every file of the repository
    scripts/layers.py BUILD --as LAYER FILE...     only these files, as if they lay in LAYER
    scripts/layers.py BUILD --tidy-coverage        whether clang-tidy sees every header of src/
"""

import argparse
import concurrent.futures
import functools
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))

# Where the layers lie, from the repository's root; the longest match decides. Anything else in the repository is
# named by its top folder (hosts, tools, tests, bench) and may see everything.
PLACES = {
    "engine/Core": "core",
    "engine": "engine",
    "kits": "kits",
    "src/Data/Tables": "shared",
    "src/Model/Protocol": "shared",
    "src/Network/Wire": "shared",
    "src/Network": "network",
    "src/Common": "model",
    "src/Controller": "model",
    "src/Data": "model",
    "src/Model": "model",
    "src/Platform": "model",
    "src/Model/Handlers": "client",
    "src/Platform/Channel/PlatformControllerBase.cpp": "client",
    "src/Platform/Entry.cpp": "client",
    "src/Platform/ScreenHooks.cpp": "client",
    "src/Platform/Update/UpdateView.cpp": "client",
    "src/Platform/Update/UpdateView.h": "client",
    "src/View": "client",
    "sandbox": "sandbox",
}

# The rule of each layer: the other layers that it may see, and the rule as a message names it.
RULES = {
    "core": ((), "the engine's core sees nothing else"),
    "engine": (("core",), "the engine sees only its core"),
    "kits": (("core",), "the kits see only the engine's core"),
    "shared": (("core",), "the shared part (Data/Tables, Model/Protocol, Network/Wire) sees only the core"),
    "network": (("shared", "core", "engine"), "the network sees only the shared part, the core and the engine"),
    "model": (
        ("network", "shared", "core", "engine", "kits"),
        "the model (Common, Data, Controller, Model but Handlers, Platform but its screens) sees only the network, "
        "the shared part, the engine and the kits",
    ),
    "client": (
        ("model", "network", "shared", "core", "engine", "kits"),
        "the client (View, Model/Handlers, Platform's screens) sees all of src/, the engine and the kits, and never "
        "the sandbox, the hosts, the tools or the tests",
    ),
    "sandbox": (("shared", "core"), "the sandbox sees only the shared part and the core, never the client's model"),
}

# The folders whose files ./check hands to clang-tidy.
TIDY_FOLDERS = ("bench", "engine", "hosts", "kits", "sandbox", "src", "tests", "tools")


def layer_of(path):
    """The layer of a repository-relative path."""
    best = ""
    for place in PLACES:
        if (path == place or path.startswith(place + "/")) and len(place) > len(best):
            best = place
    return PLACES[best] if best else path.split("/")[0]


@functools.lru_cache(maxsize=None)
def in_repository(path, build):
    """Where the file that the path names lies, from the repository's root; None outside it and in the build folder."""
    path = os.path.realpath(path)
    if path.startswith(build + os.sep) or os.path.commonpath([path, ROOT]) != ROOT:
        return None
    return os.path.relpath(path, ROOT)


def commands_of(build):
    """Object -> (the absolute path of its source, the folder that its command runs in, the command's words)."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as file:
        commands = json.load(file)
    found = {}
    for command in commands:
        words = shlex.split(command["command"])
        if "-o" in words:
            source = os.path.realpath(os.path.join(command["directory"], command["file"]))
            found[words[words.index("-o") + 1]] = (source, command["directory"], words)
    return found


def sources_of(build):
    """Object -> the absolute path of its source."""
    return {target: command[0] for target, command in commands_of(build).items()}


def read_headers(build):
    """Object -> the paths that it read, joined to the build folder but with links kept, as the compiler named them."""
    log = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True, text=True).stdout
    read = {}
    current = None
    for line in log.splitlines():
        if not line.strip():
            continue
        if not line[0].isspace():
            current = read.setdefault(line.split(": #deps", 1)[0], [])
        elif current is not None:
            current.append(os.path.normpath(os.path.join(build, line.strip())))
    return read


def read_by_header(header, command):
    """What the header reads on its own, as the preprocessor finds it with the command of a file that includes it."""
    _, folder, words = command
    kept = [words[0]]
    skip = 0
    for index, word in enumerate(words[1:], 1):
        if skip:
            skip -= 1
        elif word in ("-o", "-c", "-MT", "-MF"):
            skip = 1
        elif word == "-Xclang" and words[index + 1 : index + 2] == ["-include-pch"]:
            skip = 3
        elif word not in ("-MD", "-Winvalid-pch"):
            kept.append(word)
    rule = subprocess.run(kept + ["-M", "-MG", "-x", "c++", header], cwd=folder, check=True, capture_output=True,
                          text=True).stdout
    paths = rule.replace("\\\n", " ").split()[1:]
    return [os.path.normpath(os.path.join(folder, path)) for path in paths]


def breaches(build, claimed):
    """(rule, file, what it read, that file's layer) for every read that a file's layer may not see, and the files
    checked. `claimed` maps absolute paths to a layer: only those are checked, as that layer. Without it, every file is
    checked as its own; a header that no file of its own layer reads is checked on its own."""
    commands = commands_of(build)
    layers = {}  # file -> (its layer, what it read)
    readers = {}  # header -> the first object that read it
    for target, headers in read_headers(build).items():
        source = commands.get(target, (None,))[0]
        if source is None or in_repository(source, build) is None:
            continue
        layer = claimed.get(source) if claimed is not None else layer_of(in_repository(source, build))
        layers[source] = (layer, headers)
        for header in headers:
            readers.setdefault(os.path.realpath(header), target)

    wanted = set(claimed or ())
    if claimed is None:
        own = {in_repository(header, build) for source, (layer, headers) in layers.items() for header in headers
               if in_repository(header, build) and layer_of(in_repository(header, build)) == layer}
        wanted = {header for header in readers if in_repository(header, build) not in own | {None}
                  and layer_of(in_repository(header, build)) in RULES}
    headers = sorted(header for header in wanted - set(layers) if header in readers)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        read = pool.map(lambda header: read_by_header(header, commands[readers[header]]), headers)
        for header, paths in zip(headers, read):
            layer = claimed[header] if claimed is not None else layer_of(in_repository(header, build))
            layers[header] = (layer, paths)

    found = set()
    for source, (layer, headers) in layers.items():
        if layer not in RULES:
            continue
        relative = in_repository(source, build)
        allowed, rule = RULES[layer]
        for header in headers:
            read = in_repository(header, build)
            if read is None or read == relative:
                continue
            other = layer_of(read)
            if other != layer and other not in allowed:
                found.add((rule, relative, read, other))
    return found, {source for source, (layer, _) in layers.items() if layer}


def check_layers(build, claimed):
    found, seen = breaches(build, claimed)
    missing = sorted(set(claimed or ()) - seen)
    for source in missing:
        print(f"{os.path.relpath(source, ROOT)}: no object of {build} read it", file=sys.stderr)
    for rule in sorted({breach[0] for breach in found}):
        print(f"Breaks the rule that {rule}:")
        for _, relative, read, other in sorted(breach for breach in found if breach[0] == rule):
            print(f"  {relative} reads {read} ({other})")
    return 2 if missing else 1 if found else 0


def check_tidy_coverage(build):
    """Every header of src/ must be read by a file that clang-tidy checks, under a path that its header filter takes."""
    with open(os.path.join(ROOT, ".clang-tidy"), encoding="utf-8") as file:
        match = re.search(r"^HeaderFilterRegex:\s*'(.*)'\s*$", file.read(), re.MULTILINE)
    if not match:
        print(".clang-tidy has no HeaderFilterRegex, so clang-tidy checks no header", file=sys.stderr)
        return 1
    header_filter = re.compile(match.group(1))
    tidied = tuple(os.path.join(ROOT, folder) + os.sep for folder in TIDY_FOLDERS)
    sources = sources_of(build)
    checked = set()
    for target, headers in read_headers(build).items():
        if sources.get(target, "").startswith(tidied):
            checked.update(header for header in headers if header_filter.search(header))
    unchecked = []
    for folder, _, names in os.walk(os.path.join(ROOT, "src")):
        unchecked += [os.path.join(folder, name) for name in names if name.endswith(".h")]
    unchecked = sorted(os.path.relpath(header, ROOT) for header in unchecked if header not in checked)
    for header in unchecked:
        print(f"clang-tidy never checks {header}: no file that it checks reads it under that name")
    return 1 if unchecked else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", help="a build folder made with Ninja, built")
    parser.add_argument("--as", dest="layer", choices=sorted(RULES), help="check only FILE..., as files of LAYER")
    parser.add_argument("files", nargs="*", metavar="FILE", help="with --as: the files to check")
    parser.add_argument("--tidy-coverage", action="store_true", help="check that clang-tidy sees every header of src/")
    arguments = parser.parse_intermixed_args()
    build = os.path.realpath(arguments.build)
    if arguments.tidy_coverage:
        return check_tidy_coverage(build)
    if bool(arguments.layer) != bool(arguments.files):
        parser.error("--as LAYER goes with one or more files")
    claimed = {os.path.realpath(file): arguments.layer for file in arguments.files} if arguments.layer else None
    return check_layers(build, claimed)


if __name__ == "__main__":
    sys.exit(main())
