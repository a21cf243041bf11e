#!/usr/bin/env python3
"""Runs the script tests of one folder through `tavix --headless`.

Each case is NAME.tvx with optional companions:
  NAME.input     the input script (TAVIX_INPUT)
  NAME.expected  the whole transcript the run must write
  NAME.pixels    pixel checks on the final snapshot: lines "x y rrggbb"
  NAME.ini       a tavix.ini for the run (TAVIX_INI); without one the run
                 reads tavix.ini in the scratch directory, which NAME.setup
                 may write (drive maps to folders it made, say)
  NAME.setup     shell commands run first, in the case's scratch directory
  NAME.args      the command line after --headless (default: NAME.tvx)
  NAME.env       more environment for the run: lines "NAME=VALUE"
A case runs in a fresh scratch directory (its working directory); the text
@SCRATCH@ in NAME.expected stands for that directory.

  run_cases.py TAVIX FOLDER [NAME ...]            check the cases
  run_cases.py --update TAVIX FOLDER [NAME ...]   rewrite NAME.expected from
                                                  the runs (read the diff!)
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def read_png(path):
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    pos, idat, width, height = 8, b'', 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            if depth != 8 or colour != 2:
                raise ValueError('expected 8-bit RGB')
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


TOOLKIT_LIBRARY = re.compile(r'file=(lib(?:Qt|xcb|X11|EGL|GL)[^ ]*)')


def toolkit_loaded(loader_log):
    """A headless run never maps the window toolkit: nothing of Qt or X."""
    try:
        text = open(loader_log, encoding='utf-8', errors='replace').read()
    except OSError:
        return ['the dynamic loader wrote nothing to %s' % loader_log]
    found = sorted(set(TOOLKIT_LIBRARY.findall(text)))
    return ['a headless run mapped %s' % ', '.join(found)] if found else []


def run_case(tavix, folder, name, keep, update=False):
    base = os.path.join(folder, name)
    scratch = tempfile.mkdtemp(prefix='tvx-' + name + '-')
    env = dict(os.environ)
    env.pop('DISPLAY', None)
    transcript = os.path.join(scratch, 'transcript.txt')
    snapshot = os.path.join(scratch, 'snapshot.png')
    env['TAVIX_TRANSCRIPT'] = transcript
    if os.path.exists(base + '.pixels'):
        env['TAVIX_SNAPSHOT'] = snapshot
    else:
        env.pop('TAVIX_SNAPSHOT', None)
    env['TAVIX_INI'] = base + '.ini' if os.path.exists(base + '.ini') else os.path.join(scratch, 'tavix.ini')
    env['TAVIX_CLIPBOARD'] = os.path.join(scratch, 'clipboard')
    env['TAVIX_CASE_DIR'] = os.path.abspath(folder)
    if os.path.exists(base + '.input'):
        env['TAVIX_INPUT'] = os.path.abspath(base + '.input')
    else:
        env.pop('TAVIX_INPUT', None)
    if os.path.exists(base + '.env'):
        for line in open(base + '.env'):
            if '=' in line:
                key, value = line.strip().split('=', 1)
                env[key] = value
    shutil.copy(base + '.tvx', os.path.join(scratch, name + '.tvx'))
    if os.path.exists(base + '.setup'):
        subprocess.run(['sh', '-e', os.path.abspath(base + '.setup')], cwd=scratch, env=env, check=True)
    # The dynamic loader names every library it maps (in files of its own,
    # outside the scratch folder the script may list).
    loads = tempfile.mkdtemp(prefix='tvx-loads-' + name + '-')
    env['LD_DEBUG'] = 'files'
    env['LD_DEBUG_OUTPUT'] = os.path.join(loads, 'ld')
    args = [name + '.tvx']
    if os.path.exists(base + '.args'):
        args = open(base + '.args').read().split()
    proc = subprocess.Popen([tavix, '--headless'] + args, cwd=scratch, env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        _, stderr = proc.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.communicate()
        shutil.rmtree(loads, ignore_errors=True)
        return ['timed out (a headless run must never hang)']
    failures = toolkit_loaded(os.path.join(loads, 'ld.%d' % proc.pid))
    shutil.rmtree(loads, ignore_errors=True)
    got = open(transcript, encoding='utf-8', errors='replace').read() if os.path.exists(transcript) else ''
    if update:
        open(base + '.expected', 'w', encoding='utf-8').write(got.replace(scratch, '@SCRATCH@'))
    if os.path.exists(base + '.expected'):
        want = open(base + '.expected', encoding='utf-8').read().replace('@SCRATCH@', scratch)
        if got != want:
            import difflib
            diff = ''.join(difflib.unified_diff(want.splitlines(True), got.splitlines(True), 'expected', 'got'))
            failures.append('transcript differs:\n' + diff)
    if os.path.exists(base + '.pixels'):
        try:
            width, height, rows = read_png(snapshot)
        except (OSError, ValueError) as e:
            failures.append('no snapshot: %s' % e)
        else:
            for lineno, line in enumerate(open(base + '.pixels'), 1):
                line = line.split('#')[0].split()
                if not line:
                    continue
                x, y, want = int(line[0]), int(line[1]), line[2].lower()
                if not (0 <= x < width and 0 <= y < height):
                    failures.append('pixel %d,%d outside the snapshot' % (x, y))
                    continue
                px = rows[y][x * 3:x * 3 + 3].hex()
                if px != want:
                    failures.append('%s.pixels line %d: pixel %d,%d is %s, expected %s' % (name, lineno, x, y, px, want))
    # A script that could not start or ended on an error ends the process
    # with 1 and says why on standard error; every other ending is 0.
    failed = 'end reason="script error"' in got or 'end reason="start-up failed"' in got
    if proc.returncode != (1 if failed else 0):
        failures.append('exit code %d; stderr: %s' % (proc.returncode, stderr.decode(errors='replace')))
    lines = got.splitlines()
    if 'end reason="script error"' in lines:
        # The error box stands right before the end; its caption is the
        # error, which standard error gives after the file and line.
        boxes = [l for l in lines[:lines.index('end reason="script error"')] if l.startswith('messagebox caption="')]
        caption = boxes[-1].split('"')[1] if boxes else None
        said = stderr.decode('utf-8', errors='replace')
        if caption and not re.search(r'^[^\n]*:[0-9]+: %s: ' % re.escape(caption), said, re.M):
            failures.append('the error is not on standard error as FILE:LINE: CAPTION: LINE: %s' % said)
    if failures and keep:
        failures.append('scratch kept in ' + scratch)
    else:
        shutil.rmtree(scratch, ignore_errors=True)
    return failures


def main():
    argv = sys.argv[1:]
    update = bool(argv) and argv[0] == '--update'
    if update:
        argv = argv[1:]
    tavix, folder = argv[0], argv[1]
    only = argv[2:]
    names = sorted(f[:-4] for f in os.listdir(folder) if f.endswith('.tvx'))
    if only:
        names = [n for n in names if n in only]
    bad = 0
    for name in names:
        failures = run_case(tavix, folder, name, keep=bool(os.environ.get('KEEP')), update=update)
        if failures:
            bad += 1
            print('FAIL %s' % name)
            for f in failures:
                print('  ' + f.replace('\n', '\n  '))
        else:
            print('ok   %s' % name)
    print('%d of %d cases passed' % (len(names) - bad, len(names)))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
