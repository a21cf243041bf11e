#!/usr/bin/env python3
"""The help documents the shell shows are a user's pages: no note about how
the build makes them, and no path of the source tree.

  help_pages_test.py SHELL_DIR
"""
import os
import re
import sys

BUILD_TEXT = [
    re.compile(r'made by the build', re.I),
    re.compile(r'edit that file', re.I),
    re.compile(r'\b(docs|interpreter|platform|tools|tests|scripts|shell|packaging)/[\w./-]+'),
]


def main():
    shell_dir = sys.argv[1]
    pages = sorted(f for f in os.listdir(shell_dir) if f.endswith(('.html', '.md')))
    bad = 0
    for page in pages:
        for lineno, line in enumerate(open(os.path.join(shell_dir, page), encoding='utf-8'), 1):
            for pattern in BUILD_TEXT:
                found = pattern.search(line)
                if found:
                    bad += 1
                    print('%s:%d: build text "%s"' % (page, lineno, found.group(0)))
    if not pages:
        print('no help pages in %s' % shell_dir)
        return 1
    print('%d pages, %d build texts' % (len(pages), bad))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
