#!/usr/bin/python3
"""Reports what ezdxf finds in DXF files, as one JSON object per file and line.

For each file: the auditor's errors and fixes (code and message), the number
of entities of each type in the model space, the number per layer, the texts,
and the lines (start and end x, y). ezdxf's own "audit" command ends with 0
whatever it finds, so the tests read this report instead.
"""
import json
import sys

from ezdxf import recover


def report(path):
    doc, auditor = recover.readfile(path)
    counts, layers, texts, lines = {}, {}, [], []
    for entity in doc.modelspace():
        kind = entity.dxftype()
        counts[kind] = counts.get(kind, 0) + 1
        layer = entity.dxf.layer
        layers[layer] = layers.get(layer, 0) + 1
        if kind == "TEXT":
            texts.append(entity.dxf.text)
        elif kind == "LINE":
            s, e = entity.dxf.start, entity.dxf.end
            lines.append([s.x, s.y, e.x, e.y])
    return {
        "file": path,
        "encoding": doc.encoding,
        "errors": [[e.code, e.message] for e in auditor.errors],
        "fixes": [[f.code, f.message] for f in auditor.fixes],
        "counts": counts,
        "layers": layers,
        "texts": texts,
        "lines": lines,
    }


if __name__ == "__main__":
    for path in sys.argv[1:]:
        print(json.dumps(report(path), ensure_ascii=False))
