#!/usr/bin/env python3
"""Runs the Brantis shell headless, one case per input script.

Each case runs in a fresh copy of the shell's folder (its installation
directory, and its working directory as it starts), so what the shell
writes there stays in the copy. A case is NAME.input with companions:
  NAME.expected  the whole transcript the run must write
  NAME.setup     shell commands run first, in the copy
  NAME.check     shell commands run afterwards, in the copy; they must
                 succeed (files copied, renamed, deleted, INI text written)
  NAME.pixels    pixel checks on snapshots: lines "FILE.png x y rrggbb"
  NAME.env       K=V lines for the run (TAVIX_RUN=1 lets transfer run)
In NAME.input and NAME.expected, @SCRATCH@ stands for the copy's host path
and @DOS@ for its DOS form as their texts escape it (C:\\\\tmp\\\\...).

  run_shell_cases.py SHELL_DIR CASES [NAME ...]
  run_shell_cases.py --update SHELL_DIR CASES [NAME ...]
A failed case keeps its copy; KEEP=1 keeps every copy.
"""
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'scripts'))
from run_cases import read_png  # noqa: E402


def copy_shell(shell_dir, into):
    # Links to the kit's programs become absolute, so the copy finds them.
    for name in os.listdir(shell_dir):
        src = os.path.join(shell_dir, name)
        dst = os.path.join(into, name)
        if name == 'z!kit.ini':
            os.symlink(os.readlink(src), dst)
        elif os.path.islink(src):
            os.symlink(os.path.realpath(src), dst)
        elif os.path.isfile(src):
            shutil.copy2(src, dst)


def read_env(path):
    env = {}
    if os.path.exists(path):
        for line in open(path):
            line = line.strip()
            if line and not line.startswith('#'):
                k, v = line.split('=', 1)
                env[k] = v
    return env


def run_case(shell_dir, folder, name, update):
    base = os.path.join(folder, name)
    scratch = tempfile.mkdtemp(prefix='brantis-' + name + '-')
    copy_shell(shell_dir, scratch)
    transcript = os.path.join(scratch, 'transcript.txt')
    dos = 'C:' + scratch.replace('/', '\\\\')

    def generic(text):
        return text.replace(dos, '@DOS@').replace(scratch, '@SCRATCH@')

    def specific(text):
        return text.replace('@DOS@', dos).replace('@SCRATCH@', scratch)

    # The input may name files in the copy.
    with open(os.path.join(scratch, 'input.txt'), 'w', encoding='utf-8') as f:
        f.write(specific(open(base + '.input', encoding='utf-8').read()))
    env = dict(os.environ)
    env.pop('DISPLAY', None)
    for k in ('TAVIX_SNAPSHOT', 'TAVIX_RUN', 'TAVIX_REALTIME'):
        env.pop(k, None)
    env.update({
        'TAVIX_TRANSCRIPT': transcript,
        'TAVIX_INPUT': os.path.join(scratch, 'input.txt'),
        'TAVIX_INI': os.path.join(scratch, 'tavix.ini'),
        'TAVIX_CLIPBOARD': os.path.join(scratch, 'clipboard'),
        'SCRATCH': scratch,
    })
    env.update(read_env(base + '.env'))
    if os.path.exists(base + '.setup'):
        subprocess.run(['sh', '-e', os.path.abspath(base + '.setup')], cwd=scratch, env=env, check=True)
    failures = []
    try:
        proc = subprocess.run([os.path.join(scratch, 'brantis'), '--headless'], cwd=scratch, env=env,
                              capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        return ['timed out (a headless run must never hang)'], scratch
    got = open(transcript, encoding='utf-8', errors='replace').read() if os.path.exists(transcript) else ''
    if update:
        open(base + '.expected', 'w', encoding='utf-8').write(generic(got))
    want = open(base + '.expected', encoding='utf-8').read() if os.path.exists(base + '.expected') else None
    if want is not None and generic(got) != want:
        diff = ''.join(difflib.unified_diff(want.splitlines(True), generic(got).splitlines(True), 'expected', 'got'))
        failures.append('transcript differs:\n' + diff)
    if proc.returncode != 0:
        failures.append('exit code %d; stderr: %s' % (proc.returncode, proc.stderr.decode(errors='replace')))
    if os.path.exists(base + '.pixels'):
        pictures = {}
        for lineno, line in enumerate(open(base + '.pixels'), 1):
            line = line.split('#')[0].split()
            if not line:
                continue
            png, x, y, colour = line[0], int(line[1]), int(line[2]), line[3].lower()
            if png not in pictures:
                try:
                    pictures[png] = read_png(os.path.join(scratch, png))
                except (OSError, ValueError) as e:
                    failures.append('%s: %s' % (png, e))
                    pictures[png] = None
            if pictures[png]:
                width, height, rows = pictures[png]
                px = rows[y][x * 3:x * 3 + 3].hex() if 0 <= x < width and 0 <= y < height else 'outside'
                if px != colour:
                    failures.append('%s.pixels line %d: %s %d,%d is %s, expected %s' % (name, lineno, png, x, y, px,
                                                                                       colour))
    if os.path.exists(base + '.check'):
        check = subprocess.run(['sh', '-e', os.path.abspath(base + '.check')], cwd=scratch, env=env,
                               capture_output=True)
        if check.returncode != 0:
            failures.append('%s.check failed: %s%s' % (name, check.stdout.decode(errors='replace'),
                                                        check.stderr.decode(errors='replace')))
    return failures, scratch


def main():
    argv = sys.argv[1:]
    update = bool(argv) and argv[0] == '--update'
    if update:
        argv = argv[1:]
    shell_dir, folder, only = argv[0], argv[1], argv[2:]
    names = sorted(f[:-6] for f in os.listdir(folder) if f.endswith('.input'))
    if only:
        names = [n for n in names if n in only]
    bad = 0
    for name in names:
        failures, scratch = run_case(shell_dir, folder, name, update)
        if failures:
            bad += 1
            print('FAIL %s (kept in %s)' % (name, scratch))
            for f in failures:
                print('  ' + f.replace('\n', '\n  '))
        else:
            print('ok   %s' % name)
            if not os.environ.get('KEEP'):
                shutil.rmtree(scratch, ignore_errors=True)
    print('%d of %d cases passed' % (len(names) - bad, len(names)))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
