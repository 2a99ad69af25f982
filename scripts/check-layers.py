#!/usr/bin/env python3
"""Checks every quoted include under src/ against the table of layers in
docs/architecture.md. Prints one line per include that points up or sideways
against the table (file and line), per forwarding header, and per file that no
layer owns; exits 1 when there is any."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
DOC = os.path.join(ROOT, "docs", "architecture.md")
GENERATED = {"foundation/AppIdentity.h", "foundation/PricesService.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_table():
    """Rows of the layer table: name -> (folder prefix, set of layers it may include)."""
    layers = {}
    in_table = False
    for line in open(DOC, encoding="utf-8"):
        if line.startswith("| layer | folder |"):
            in_table = True
            continue
        if in_table:
            if not line.startswith("|"):
                break
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if set(cells[0]) <= set("-: "):
                continue
            name, folder, allowed = cells[0], cells[1], cells[-1]
            prefix = re.sub(r"<[^>]+>/?", "", folder.strip("`")).removeprefix("src/").rstrip("/")
            layers[name] = (prefix, allowed)
    everyone = set(layers)
    resolved = {}
    for name, (prefix, allowed) in layers.items():
        if allowed in ("—", "-", ""):
            may = set()
        elif allowed == "every layer":
            may = everyone - {name}
        else:
            may = {a.strip() for a in allowed.split(",")}
        unknown = may - everyone
        if unknown:
            sys.exit(f"{DOC}: layer {name} names unknown layers {sorted(unknown)}")
        resolved[name] = (prefix, may)
    return resolved


def owner(layers, rel):
    best = None
    for name, (prefix, _) in layers.items():
        if rel == prefix or rel.startswith(prefix + "/"):
            if best is None or len(prefix) > len(layers[best][0]):
                best = name
    return best


def is_forwarding_header(text):
    lines = [l.strip() for l in text.splitlines() if l.strip() and not l.strip().startswith("//")]
    return len(lines) == 2 and lines[0] == "#pragma once" and INCLUDE.match(lines[1])


def main():
    layers = read_table()
    if not layers:
        sys.exit(f"{DOC}: no layer table found")
    faults = []
    for folder, _, files in os.walk(SRC):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, SRC)
            layer = owner(layers, rel)
            if layer is None:
                faults.append(f"src/{rel}: no layer of docs/architecture.md owns this folder")
                continue
            text = open(path, encoding="utf-8").read()
            if name.endswith(".h") and is_forwarding_header(text):
                faults.append(f"src/{rel}: a forwarding header; include the real one instead")
            for number, line in enumerate(text.splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                if target in GENERATED:
                    target_layer = "foundation"
                elif os.path.isfile(os.path.join(SRC, target)):
                    target_layer = owner(layers, target)
                else:
                    faults.append(f"src/{rel}:{number}: \"{target}\" is not a path under src/")
                    continue
                if target_layer != layer and target_layer not in layers[layer][1]:
                    faults.append(f"src/{rel}:{number}: {layer} may not include {target_layer} (\"{target}\")")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include faults against the layer table in docs/architecture.md")
        return 1
    print("includes follow the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
