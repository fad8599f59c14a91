#!/usr/bin/env python3
"""Reads MAP.md against the tree: every path it names in backticks must
exist, and every identifier it names must occur in the code as a word.

Usage: map_names_test.py <repository root>"""
import pathlib
import re
import sys

CODE_SUFFIXES = {".h", ".cpp", ".cmake", ".txt", ".sh", ".py"}
PATH_SUFFIXES = CODE_SUFFIXES | {".md", ".supp", ".qnd", ".dxf", ".json"}
SKIPPED_FOLDERS = {"build", ".git"}


def tree_files(root):
    for path in root.rglob("*"):
        relative = path.relative_to(root)
        if relative.parts and relative.parts[0] in SKIPPED_FOLDERS:
            continue
        if path.is_file():
            yield relative


def is_path(token):
    return "/" in token or pathlib.PurePosixPath(token).suffix in PATH_SUFFIXES or token.startswith(".")


def path_exists(root, names, token):
    if "*" in token:
        folder, _, pattern = token.rpartition("/")
        if folder:
            return any((root / folder).glob(pattern))
        return any(pathlib.PurePosixPath(n).match(token) for n in names)
    if "/" in token:
        return (root / token.rstrip("/")).exists()
    return token in names


def identifier_parts(token):
    """The words of `CQuendolView::OnMouseMove`, `m_x[0]`, `EK_*`, `Foo()`:
    each with whether it is only a prefix."""
    token = re.sub(r"\(.*\)$", "", token).replace("~", "")
    token = re.sub(r"\[.*?\]", "", token)
    for part in re.split(r"::|\.", token):
        if part:
            yield part.rstrip("*"), part.endswith("*")


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    files = list(tree_files(root))
    names = {f.name for f in files} | {str(f) for f in files}
    code = "\n".join((root / f).read_text(encoding="utf-8", errors="replace")
                     for f in files if f.suffix in CODE_SUFFIXES or f.name == "CMakeLists.txt")
    words = set(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", code))

    text = (root / "MAP.md").read_text(encoding="utf-8")
    missing = []
    for token in sorted(set(re.findall(r"`([^`\n]+)`", text))):
        if "..." in token or " " in token or token.startswith(('"', "<")):
            continue
        if re.fullmatch(r"\.[a-z]+", token):
            continue  # a kind of file, not a file
        if is_path(token):
            if not path_exists(root, names, token):
                missing.append(f"path {token}")
            continue
        if not re.match(r"[A-Za-z_]", token):
            continue
        for part, prefix in identifier_parts(token):
            found = any(w.startswith(part) for w in words) if prefix else part in words
            if not found:
                missing.append(f"name {token} ({part})")
    if missing:
        print("MAP.md names what the tree does not hold:")
        print("\n".join("  " + m for m in missing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
