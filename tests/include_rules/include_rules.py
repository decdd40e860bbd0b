#!/usr/bin/env python3
"""Checks the include rules of the source tree.

  engine/ includes nothing from Classes/;
  Classes/Game/framework/ outside framework/app/ includes no other subsystem folder of
  Classes/Game/ (framework/app/ is the composition root and may).

Tests and tools may include anything. Prints every offending include as
"file:line: #include ..." and exits 1 when there is one.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
SOURCES = ('.h', '.hpp', '.cpp', '.cc', '.c', '.inl')


def sources(folder):
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCES):
                yield os.path.join(root, name)


def includes(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, line.strip(), match.group(1)


def target_folder(path, included, game):
    """The folder of Classes/Game/ that the include names, or None.

    An include is read from Classes/Game/ (the game's include root) or, when it is relative,
    from the including file's folder.
    """
    beside = os.path.normpath(os.path.join(os.path.dirname(path), included))
    candidates = [beside] if included.startswith('.') or os.path.exists(beside) else []
    if not included.startswith('.'):
        candidates.append(os.path.normpath(os.path.join(game, included)))
    for candidate in candidates:
        relative = os.path.relpath(candidate, game)
        if relative.startswith('..'):
            continue
        first = relative.split(os.sep)[0]
        if os.path.isdir(os.path.join(game, first)):
            return first
    return None


def check(root):
    game = os.path.join(root, 'Classes', 'Game')
    framework = os.path.join(game, 'framework')
    app = os.path.join(framework, 'app')
    classes = os.path.join(root, 'Classes')
    found = []

    for path in sources(os.path.join(root, 'engine')):
        for number, line, included in includes(path):
            local = os.path.normpath(os.path.join(os.path.dirname(path), included))
            into_classes = not os.path.relpath(local, classes).startswith('..')
            if into_classes or 'Classes/' in included or target_folder(path, included, game):
                found.append((path, number, line, 'engine/ includes from Classes/'))

    for path in sources(framework):
        if not os.path.relpath(path, app).startswith('..'):
            continue
        for number, line, included in includes(path):
            folder = target_folder(path, included, game)
            if folder and folder != 'framework':
                found.append((path, number, line, 'framework/ outside app/ includes ' + folder + '/'))

    for path, number, line, rule in found:
        print('%s:%d: %s   (%s)' % (os.path.relpath(path, root), number, line, rule))
    if found:
        print('%d include(s) break the rules' % len(found))
        return 1
    print('include rules hold')
    return 0


if __name__ == '__main__':
    sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else os.getcwd()))
