#!/usr/bin/env python3
"""Writes the identifier lists of the collection: resources/articles/mp5.txt (items)
and resources/articles/mp6.txt (skills).

Every name comes from the reference tables in tools/reference/; what goes into a list,
in which order and under which heading is laid down by tools/id_lists/<key>.tsv
(see tools/id_lists/README.md). The same tables give the same files on every run.

Usage: python3 tools/make_id_lists.py [mp5|mp6]
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
REFERENCE = ROOT / "tools" / "reference"
LAYOUTS = ROOT / "tools" / "id_lists"
ARTICLES = ROOT / "resources" / "articles"
SHAPES = ROOT / "tests" / "articles" / "article_shapes.tsv"

# Article key: (reference table, how one entry is written).
LISTS = {
    "mp5": ("c4-items.tsv", "{id} - {name}"),
    "mp6": ("c4-skills.tsv", "{id}={name}"),
}

# The viewer stores articles in Windows-1251; names must survive that untouched.
PLAIN_NAME = re.compile(r"^[\x20-\x7e]+$")


def read_table(name):
    table = {}
    with (REFERENCE / name).open(encoding="utf-8") as f:
        for row in f:
            ident, text = row.rstrip("\n").split("\t")
            table[int(ident)] = text
    return table


def shape_of(key):
    """The row of article_shapes.tsv for the article: its lines, characters, longest line."""
    with SHAPES.open(encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        for row in f:
            shape = dict(zip(header, row.rstrip("\n").split("\t")))
            if shape["key"] == key:
                return {name: int(shape[name]) for name in ("lines", "characters", "longest_line")}
    sys.exit(f"{key} has no shape in {SHAPES.name}")


def selected_ids(selection, table, where):
    """Expands "1-16,66,!12" into ids in rising order: ranges keep the ids the table
    holds, single ids must exist, and "!" drops ids from the selection."""
    chosen, dropped = [], set()
    for token in selection.split(","):
        token = token.strip()
        exclude = token.startswith("!")
        token = token.lstrip("!")
        if "-" in token:
            low, high = (int(part) for part in token.split("-"))
            ids = [i for i in range(low, high + 1) if i in table]
        else:
            ids = [int(token)]
            if ids[0] not in table:
                sys.exit(f"{where}: id {ids[0]} is not in the table")
        if exclude:
            dropped.update(ids)
        else:
            chosen.extend(ids)
    return sorted(set(chosen) - dropped)


def name_filter(pattern):
    """A regular expression the names must match; a leading "!" asks for the opposite."""
    if not pattern:
        return lambda name: True
    negate = pattern.startswith("!")
    regex = re.compile(pattern[1:] if negate else pattern)
    return lambda name: bool(regex.search(name)) != negate


def build(key):
    table_name, entry = LISTS[key]
    table = read_table(table_name)
    longest = shape_of(key)["longest_line"]
    lines, seen = [], set()
    layout = LAYOUTS / f"{key}.tsv"
    for number, row in enumerate(layout.read_text(encoding="utf-8").split("\n"), 1):
        if not row or row.startswith("#"):
            continue
        where = f"{layout.name}:{number}"
        kind, *fields = row.split("\t")
        if kind == "text":
            lines.append(fields[0])
        elif kind == "blank":
            lines.append("")
        elif kind == "ids":
            keep = name_filter(fields[1] if len(fields) > 1 else "")
            for ident in selected_ids(fields[0], table, where):
                name = table[ident]
                if ident in seen or not keep(name):
                    continue
                if not PLAIN_NAME.match(name) or "&" in name:
                    sys.exit(f"{where}: the name of {ident} cannot be copied as it is: {name!r}")
                line = entry.format(id=ident, name=name)
                if len(line) > longest:
                    sys.exit(f"{where}: {line!r} is longer than {longest} characters; drop !{ident}")
                seen.add(ident)
                lines.append(line)
        else:
            sys.exit(f"{where}: unknown row kind {kind!r}")
    return lines


def main():
    for key in sys.argv[1:] or LISTS:
        if key not in LISTS:
            sys.exit(f"usage: {sys.argv[0]} [{' '.join(LISTS)}]")
        lines = build(key)
        (ARTICLES / f"{key}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8", newline="\n")
        shape = shape_of(key)
        print(f"{key}: {len(lines)}/{shape['lines']} lines, "
              f"{sum(map(len, lines))}/{shape['characters']} characters")


if __name__ == "__main__":
    main()
