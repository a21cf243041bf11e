#!/usr/bin/env python3
"""The display module that tavix carries takes part of what it calls from tavix
itself, when it is loaded. Every symbol the module leaves undefined must be
exported by tavix or defined by a library the module needs: a missing one
would show only when a window is wanted, as a failed load.

Usage: module_boundary_test.py MODULE TAVIX
"""
import re
import subprocess
import sys


def dynamic_symbols(path, which):
    """Names in the dynamic symbol table, without their versions; `which` is
    'defined' or 'undefined' (weak ones may stay unresolved)."""
    out = subprocess.run(['nm', '-D', '--format=posix', '--' + which + '-only', path],
                         capture_output=True, text=True, check=True).stdout
    names = set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) >= 2 and not (which == 'undefined' and fields[1] in 'wv'):
            names.add(fields[0].split('@')[0])
    return names


def needed_libraries(path):
    out = subprocess.run(['ldd', path], capture_output=True, text=True, check=True).stdout
    return re.findall(r'=>\s+(/\S+)', out)


def main(module, tavix):
    wanted = dynamic_symbols(module, 'undefined')
    from_libraries = set()
    for library in needed_libraries(module):
        from_libraries |= dynamic_symbols(library, 'defined')
    from_tavix = (wanted - from_libraries) & dynamic_symbols(tavix, 'defined')
    missing = sorted(wanted - from_libraries - from_tavix)
    for name in missing:
        demangled = subprocess.run(['c++filt', name], capture_output=True, text=True).stdout.strip()
        print(f'the module needs {demangled}, which neither tavix nor its libraries define')
    if missing:
        return 1
    print(f'module boundary holds: {len(from_tavix)} symbols come from tavix, '
          f'{len(wanted) - len(from_tavix)} from the libraries the module needs')
    return 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:3]))
