#!/usr/bin/env python3
"""Checks docs/where-things-are.md against the code, so that it cannot drift:
every writer (a function of writers/ that takes the APT stream first) and
every handler (a Handle function of driver/handlers/) is in its table, named
with the file that holds it; every record type of inc/RecordTypes.h is in the
records table, in a row whose file registers it; every function the tables
name exists in the file they name; every path they give exists.

    scripts/check-where-things-are.py [SOURCE_DIR]    default: this repository

Prints each problem and exits 1 when there is one."""
import os
import re
import sys

top = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
os.chdir(top)
DOC = 'docs/where-things-are.md'
FOLDERS = ('base', 'inc', 'context', 'apt', 'writers', 'driver', 'tools', 'tests', 'scripts', 'docs', 'app',
           'platform', 'fuzz', 'bench')
problems = []


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def sources(folder, extension):
    for directory, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith(extension):
                yield os.path.join(directory, name).replace(os.sep, '/')


def tables(text):
    """The rows of each table under a '## ' heading: {heading: [[cell, ...], ...]}."""
    result, heading = {}, None
    for line in text.splitlines():
        if line.startswith('## '):
            heading = line[3:].strip()
        elif line.startswith('|') and heading:
            cells = [cell.strip() for cell in line.strip().strip('|').split('|')]
            if all(re.fullmatch(r'-+', cell) for cell in cells):
                continue
            result.setdefault(heading, []).append(cells)
    return {name: rows[1:] for name, rows in result.items()}  # without the column names


def quoted(cell):
    return re.findall(r'`([^`]+)`', cell)


def identifiers(cell):
    return [word for word in quoted(cell) if re.fullmatch(r'[A-Z]\w*', word)]


def files_of(path):
    """A table's file: a header path without its extension stands for the .h and the .cpp."""
    if os.path.splitext(path)[1]:
        return [path]
    return [p for p in (path + '.h', path + '.cpp') if os.path.exists(p)]


def declares(paths, name):
    return any(re.search(r'\b%s\s*\(' % re.escape(name), read(p)) for p in paths)


doc = read(DOC)

# Paths the document names exist.
for token in sorted(set(quoted(doc))):
    if re.fullmatch(r'[\w.\-/]+', token) and token.split('/')[0] in FOLDERS and '/' in token:
        if not (os.path.exists(token) or files_of(token)):
            problems.append(f'{DOC}: `{token}` does not exist')

found = tables(doc)
statements = found.get('APT statements and their writers', [])
records = found.get('INC records and their handlers', [])
if not statements or not records:
    problems.append(f'{DOC}: the two tables are not where they were')

# The writers' table: every name in its file, every writer in the table.
written = {}
for statement, writer, path in statements:
    files = files_of(quoted(path)[0]) if quoted(path) else []
    if not files:
        problems.append(f'{DOC}: no file for the writers of {statement}')
        continue
    for name in identifiers(writer):
        if not declares(files, name):
            problems.append(f'{DOC}: {name} is not in {quoted(path)[0]}')
        written.setdefault(name, set()).update(files)
for header in sources('writers', '.h'):
    text = read(header)
    for name in sorted(set(re.findall(r'\b([A-Z]\w*)\(\s*apt::IAptStreamOut&', text))):
        if header not in written.get(name, set()):
            problems.append(f'{DOC}: the writer {name} ({header}) is not in the table of statements')

# The records' table: every record type in a row whose file registers it,
# every handler in the row of its file.
table_types = re.findall(r'^\s*X\(\d+,\s*(\w+),', read('inc/RecordTypes.h'), re.M) + ['EventMarker']
listed, handled = set(), {}
for names, handler, path in records:
    files = [f for given in quoted(path) for f in files_of(given)]
    if not files:
        problems.append(f'{DOC}: no file for the records {names}')
        continue
    text = ''.join(read(p) for p in files)
    for name in identifiers(handler):
        if not re.search(r'\bvoid %s\s*\(' % re.escape(name), text):
            problems.append(f'{DOC}: the handler {name} is not in {quoted(path)[0]}')
        handled.setdefault(name, set()).update(files)
    for record in identifiers(names):
        listed.add(record)
        if record not in table_types:
            problems.append(f'{DOC}: {record} is no record type of inc/RecordTypes.h')
        elif record == 'EventMarker':
            if 'QUORLAN_EVENT_MARKERS(' not in text:
                problems.append(f'{DOC}: {quoted(path)[0]} does not register the event markers')
        elif identifiers(handler):
            if not re.search(r'Set<(?:t|type|inc::type)::%s>' % record, text):
                problems.append(f'{DOC}: {quoted(path)[0]} does not register {record}')
        elif not re.search(r'\btype::%s\b' % record, text):
            problems.append(f'{DOC}: {", ".join(quoted(path))} do not read {record}')
for record in table_types:
    if record not in listed:
        problems.append(f'{DOC}: the record type {record} is not in the table of records')
for source in sources('driver/handlers', '.cpp'):
    for name in sorted(set(re.findall(r'\bvoid (Handle\w+)\s*\(', read(source)))):
        if source not in handled.get(name, set()):
            problems.append(f'{DOC}: the handler {name} ({source}) is not in the table of records')

for problem in problems:
    print(problem)
if problems:
    print(f'check-where-things-are: {len(problems)} problems', file=sys.stderr)
    sys.exit(1)
print(f'check-where-things-are: {len(statements)} rows of writers and {len(records)} of records agree with the code')
