#!/usr/bin/env python3
"""Writes the identifier lists of the collection: resources/articles/mp5.txt (items)
and resources/articles/mp6.txt (skills).

Every name, grade, kind and skill level comes from the reference tables in tools/reference/;
what goes into a list, in which order and under which heading is laid down by
tools/id_lists/<key>.tsv (see tools/id_lists/README.md). The same tables give the same
files on every run.

Usage: python3 tools/make_id_lists.py [--check] [mp5|mp6]
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
REFERENCE = ROOT / "tools" / "reference"
LAYOUTS = ROOT / "tools" / "id_lists"
ARTICLES = ROOT / "resources" / "articles"
SHAPES = ROOT / "tests" / "articles" / "article_shapes.tsv"

# The viewer stores articles in Windows-1251; names must survive that untouched.
PLAIN_NAME = re.compile(r"^[\x20-\x7e]+$")

Item = collections.namedtuple("Item", "id name kind grade type part")


def table(name):
    with (REFERENCE / name).open(encoding="utf-8") as f:
        return [row.rstrip("\n").split("\t") for row in f if row.strip()]


def shape_of(key):
    """The row of article_shapes.tsv for the article: its lines, characters, longest line."""
    with SHAPES.open(encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        for row in f:
            shape = dict(zip(header, row.rstrip("\n").split("\t")))
            if shape["key"] == key:
                return {name: int(shape[name]) for name in ("lines", "characters", "longest_line")}
    sys.exit(f"{key} has no shape in {SHAPES.name}")


def selected_ids(selection, known, where):
    """Expands "1-16,66,!12" into a set: ranges keep the ids the table holds, single ids
    must exist, "!" drops ids; a selection that only drops, or none, starts from every id."""
    if not selection:
        return set(known)
    chosen, dropped = set(), set()
    for token in selection.split(","):
        token = token.strip()
        exclude = token.startswith("!")
        token = token.lstrip("!")
        if "-" in token:
            low, high = (int(part) for part in token.split("-"))
            ids = {i for i in range(low, high + 1) if i in known}
        else:
            ids = {int(token)}
            if int(token) not in known:
                sys.exit(f"{where}: id {token} is not in the table")
        (dropped if exclude else chosen).update(ids)
    if not chosen:
        chosen = set(known)
    return chosen - dropped


def name_filter(pattern):
    """A regular expression the names must match; a leading "!" asks for the opposite."""
    if not pattern:
        return lambda name: True
    negate = pattern.startswith("!")
    regex = re.compile(pattern[1:] if negate else pattern)
    return lambda name: bool(regex.search(name)) != negate


def copyable(name, where, ident):
    if not PLAIN_NAME.match(name) or "&" in name:
        sys.exit(f"{where}: the name of {ident} cannot be copied as it is: {name!r}")
    return name


def layout_rows(key):
    """(where, kind, fields) for each row of tools/id_lists/<key>.tsv."""
    layout = LAYOUTS / f"{key}.tsv"
    for number, row in enumerate(layout.read_text(encoding="utf-8").split("\n"), 1):
        if row and not row.startswith("#"):
            kind, *fields = row.split("\t")
            yield f"{layout.name}:{number}", kind, fields


def id_span(ids):
    """"4800–4988" for a run of consecutive ids, "4072–4073, 4106" for several runs."""
    runs = []
    for ident in sorted(ids):
        if runs and ident == runs[-1][1] + 1:
            runs[-1][1] = ident
        else:
            runs.append([ident, ident])
    return ", ".join(str(a) if a == b else f"{a}\u2013{b}" for a, b in runs)


def wrapped(text, width):
    """Splits a list at its commas so that no line is wider than width."""
    lines = []
    while len(text) > width:
        cut = text.rfind(", ", 0, width)
        lines.append(text[: cut + 1])
        text = text[cut + 2 :]
    return lines + [text]


# --- items (mp5) --------------------------------------------------------------------------


def read_items():
    """Every item of the kind table, in id order."""
    names = {int(i): n for i, n in table("c4-items.tsv")}
    items = [
        Item(int(i), names[int(i)], kind, grade, kind_type, part)
        for i, kind, grade, kind_type, part in table("c4-item-kinds.tsv")
    ]
    return {item.id: item for item in sorted(items)}


def matches(item, condition):
    """condition "Armor/B/HEAVY/*": kind, grade, type and body part, each "*" or a list."""
    values = (item.kind, item.grade, item.type, item.part)
    return all(c == "*" or v in c.split(",") for v, c in zip(values, condition.split("/")))


def build_items(longest):
    items = read_items()
    lines, seen = [], set()
    for where, kind, fields in layout_rows("mp5"):
        if kind == "text":
            lines.append(fields[0])
        elif kind == "blank":
            lines.append("")
        elif kind in ("items", "omit"):
            heading, condition, *rest = ([""] if kind == "omit" else []) + fields + ["", ""]
            chosen = selected_ids(rest[0], items, where)
            keep = name_filter(rest[1])
            entries = [
                item
                for item in items.values()
                if item.id in chosen and item.id not in seen and matches(item, condition) and keep(item.name)
            ]
            if not entries:
                sys.exit(f"{where}: nothing to list under {heading!r}")
            if kind == "omit":
                seen.update(item.id for item in entries)
                continue
            lines.append(heading)
            for item in entries:
                line = f"{item.id} - {copyable(item.name, where, item.id)}"
                if len(line) > longest:
                    sys.exit(f"{where}: {line!r} is longer than {longest} characters; drop !{item.id}")
                seen.add(item.id)
                lines.append(line)
        else:
            sys.exit(f"{where}: unknown row kind {kind!r}")
    return lines


# --- skills (mp6) -------------------------------------------------------------------------


class SkillTrees:
    """Who learns which skill: the levels of each skill, the character levels they are learned
    at, and the classes that learn its last level."""

    def __init__(self):
        self.classes = {int(c): name for c, name in table("c4-classes.tsv")}
        self.rows = collections.defaultdict(list)
        first_level = {}
        for class_id, skill, level, min_level in (map(int, row) for row in table("c4-skill-trees.tsv")):
            self.rows[skill].append((class_id, level, min_level))
            first_level[class_id] = min(first_level.get(class_id, min_level), min_level)
        # A class's place in the tree shows in the character level of its first skill.
        self.tiers = collections.defaultdict(set)
        for class_id, level in first_level.items():
            self.tiers[level].add(class_id)

    def levels(self, skill):
        return max(level for _, level, _ in self.rows[skill])

    def owners(self, skill):
        top = self.levels(skill)
        return tuple(sorted({c for c, level, _ in self.rows[skill] if level == top}))

    def detail(self, skill):
        """"3 ур.: 7, 20, 40" – the skill's levels and the character levels they are learned at;
        "from–to" where the list would be long or where classes learn a level at different ones."""
        at = sorted({min_level for _, _, min_level in self.rows[skill]})
        alike = len({(level, min_level) for _, level, min_level in self.rows[skill]}) == len(
            {level for _, level, _ in self.rows[skill]}
        )
        learned = ", ".join(map(str, at)) if alike and len(at) <= 7 else f"{at[0]}\u2013{at[-1]}"
        return f"{self.levels(skill)} ур.: {learned}"

    def class_name(self, class_id):
        return self.classes.get(class_id, f"класс {class_id}")


def build_skills(longest):
    names = {int(i): n for i, n in table("c4-skills.tsv")}
    trees = SkillTrees()
    tier_names = {}
    lines, seen = [], set()

    def entry(ids, where):
        """The ids and their name; ids too many for one line go on over the next ones."""
        seen.update(ids)
        return wrapped(f"{id_span(ids)}={copyable(names[min(ids)], where, min(ids))}", longest)

    for where, kind, fields in layout_rows("mp6"):
        if kind == "text":
            lines.append(fields[0])
        elif kind == "blank":
            lines.append("")
        elif kind == "tier":
            tier_names[frozenset(trees.tiers[int(fields[0])])] = fields[1]
        elif kind == "skill":
            skill = int(fields[0])
            owners = ", ".join(trees.class_name(c) for c in trees.owners(skill))
            lines += entry({skill}, where) + [f"  {owners}, {trees.detail(skill)}"]
        elif kind == "classes":
            groups = collections.defaultdict(list)
            for skill in sorted(trees.rows):
                if skill not in seen:
                    groups[trees.owners(skill)].append(skill)
            order = sorted(groups, key=lambda o: (frozenset(o) in tier_names, o[0], len(o), o))
            for owners in order:
                heading = tier_names.get(frozenset(owners))
                heading = heading or ", ".join(trees.class_name(c) for c in owners)
                lines += wrapped(heading + ":", longest)
                for skill in groups[owners]:
                    lines += entry({skill}, where) + [f"  {trees.detail(skill)}"]
        elif kind in ("skills", "omit"):
            heading, selection, *rest = ([""] if kind == "omit" else []) + fields + [""]
            keep = name_filter(rest[0])
            chosen = [
                i for i in sorted(selected_ids(selection, names, where)) if i not in seen and keep(names[i])
            ]
            if not chosen:
                sys.exit(f"{where}: nothing to list under {heading!r}")
            if kind == "omit":
                seen.update(chosen)
                continue
            lines.append(heading)
            # One line per name: ids that share a name stand together, where the first of them stands.
            by_name = collections.defaultdict(set)
            for ident in chosen:
                by_name[names[ident]].add(ident)
            for ident in chosen:
                if ident not in seen:
                    lines += entry(by_name[names[ident]], where)
        else:
            sys.exit(f"{where}: unknown row kind {kind!r}")
    return lines


LISTS = {"mp5": build_items, "mp6": build_skills}


def main():
    """Writes the lists, or with --check only says which of them differ from what it would write."""
    check = "--check" in sys.argv[1:]
    keys = [arg for arg in sys.argv[1:] if arg != "--check"] or list(LISTS)
    stale = []
    for key in keys:
        if key not in LISTS:
            sys.exit(f"usage: {sys.argv[0]} [--check] [{' '.join(LISTS)}]")
        shape = shape_of(key)
        lines = LISTS[key](shape["longest_line"])
        for number, line in enumerate(lines, 1):
            if len(line) > shape["longest_line"]:
                sys.exit(f"{key}.txt:{number} is longer than {shape['longest_line']} characters: {line!r}")
        text = "\n".join(lines) + "\n"
        article = ARTICLES / f"{key}.txt"
        if check:
            if article.read_text(encoding="utf-8") != text:
                stale.append(key)
            continue
        article.write_text(text, encoding="utf-8", newline="\n")
        print(f"{key}: {len(lines)}/{shape['lines']} lines, "
              f"{sum(map(len, lines))}/{shape['characters']} characters, "
              f"{sum(1 for line in lines if not line)} blank, longest {max(map(len, lines))}")
    if stale:
        sys.exit(f"{', '.join(stale)}: the article is not what its layout writes; "
                 f"run python3 tools/make_id_lists.py {' '.join(stale)}")


if __name__ == "__main__":
    main()
