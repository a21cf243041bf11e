#!/usr/bin/env python3
"""Seeds for the interpreter fuzzer: every script test, its input script
behind a zero byte."""
import glob
import os
import sys

root = os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'scripts')
out = sys.argv[1]
os.makedirs(out, exist_ok=True)
for path in sorted(glob.glob(os.path.join(root, '*', '*.tvx'))):
    data = open(path, 'rb').read()
    inp = path[:-4] + '.input'
    if os.path.exists(inp):
        data += b'\0' + open(inp, 'rb').read()
    name = os.path.relpath(path, root).replace(os.sep, '_')
    open(os.path.join(out, name), 'wb').write(data)
for path in sorted(glob.glob(os.path.join(root, '..', '..', 'examples', '*.tvx'))):
    open(os.path.join(out, 'example_' + os.path.basename(path)), 'wb').write(open(path, 'rb').read())
