#!/usr/bin/env python3
"""Every screen-space root canvas of the shipped content scales with the screen from the 1080 x 1920
layout, so that text and boxes keep their proportions in any window. Prints each canvas that does not
and exits 1. Usage: CanvasScalers.py ASSETS_DIR"""
import json
import pathlib
import sys

CANVAS = ("Canvas", "Engine.UI.Canvas")
SCALER = ("CanvasScaler", "Engine.UI.CanvasScaler")


def problems(path, doc):
    found = []

    def walk(node, trail, under_canvas):
        if isinstance(node, list):
            for item in node:
                walk(item, trail, under_canvas)
            return
        if not isinstance(node, dict):
            return
        name = node.get("name")
        here = trail + [name] if name else trail
        components = node.get("components") if isinstance(node.get("components"), list) else []
        canvases = [c for c in components if isinstance(c, dict) and c.get("$type") in CANVAS]
        for canvas in canvases:
            if under_canvas or canvas.get("renderMode") == "WorldSpace":
                continue
            scalers = [c for c in components if isinstance(c, dict) and c.get("$type") in SCALER]
            ok = any(s.get("uiScaleMode") == "ScaleWithScreenSize" and s.get("enabled", True)
                     and s.get("referenceResolution") == {"x": 1080, "y": 1920} for s in scalers)
            if not ok:
                found.append(f"{path}: {'/'.join(here) or '(root)'}: a root canvas without a canvas scaler "
                             "that scales with the screen size from 1080 x 1920")
        for key, value in node.items():
            if key != "components":
                walk(value, here, under_canvas or bool(canvases))

    walk(doc, [], False)
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    found = []
    for path in sorted(root.rglob("*.json")):
        try:
            doc = json.loads(path.read_text())
        except (OSError, ValueError) as error:
            found.append(f"{path}: cannot be read: {error}")
            continue
        found += problems(path.relative_to(root), doc)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
