#!/usr/bin/env python3
"""Checks every #include of the layers' sources against layers.txt.

A file of a layer may include headers of its own layer and of the layers the table says it may
use; only a layer's Qt side (a folder ending in /qt) may include Qt or QScintilla headers.
Prints each forbidden include as FILE:LINE and exits 1 when there is any.

Usage: scripts/check-layers.py [REPOSITORY]   (default: the repository this script is in)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r'^(Q[A-Za-z0-9]*|Qt[A-Za-z]+/.*|Qsci/.*)$')
SOURCE = re.compile(r'\.(h|hpp|cpp|cc)$')


def read_layers(root):
    layers = {}
    with open(os.path.join(root, "layers.txt"), encoding="utf-8") as table:
        for line in table:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            folder, uses = fields[0], [f for f in fields[2:] if f != "-"]
            layers[folder] = set(uses)
    return layers


def layer_of(path, layers):
    """The layer a repository path belongs to: the longest folder of the table that holds it."""
    best = None
    for folder in layers:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def check(root):
    layers = read_layers(root)
    faults = []
    for folder in layers:
        top = os.path.join(root, folder)
        for directory, subdirs, files in os.walk(top):
            for name in sorted(files):
                if not SOURCE.search(name):
                    continue
                full = os.path.join(directory, name)
                path = os.path.relpath(full, root).replace(os.sep, "/")
                own = layer_of(path, layers)
                if own != folder:
                    continue  # a deeper layer's file: checked as that layer's
                allowed = layers[own] | {own}
                with open(full, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        quote, header = match.groups()
                        if quote == "<":
                            if QT_HEADER.match(header) and not own.endswith("/qt"):
                                faults.append(f"{path}:{number}: {own} is plain C++ and may not include <{header}>")
                            continue
                        used = layer_of(header, layers)
                        if used is None:
                            if "/" in header:
                                faults.append(f"{path}:{number}: \"{header}\" belongs to no layer of layers.txt")
                            continue
                        if used not in allowed:
                            faults.append(f"{path}:{number}: {own} may not use {used} (\"{header}\")")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    faults = check(os.path.abspath(root))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} forbidden include(s): see layers.txt for what each layer may use")
        return 1
    print("layers: every include goes down the graph of layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
