#!/usr/bin/env python3
"""The kit as `cmake --install` lays it out in a scratch prefix: every
program, tavix exactly as linked, the menu entries (valid, naming programs
of this prefix, opening a script as a double click would), the file types
in a refreshed MIME database, the icons, clean manual pages, the shell's
folder; then the installed programs run from there, and `brantis` starts
the shell in its folder, or in a folder of the user's own when they cannot
write the installed one.
   installed_kit_test.py BUILD_DIR CMAKE"""
import gzip
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from installed_programs import Checks, report, stripped  # noqa: E402

PROGRAMS = ['tavix', 'TVX_make', 'TVX_embd', 'ravelle', 'dimension', 'transfer', 'winclose', 'tvx-clipholder',
            'stampw', 'winhelp', 'brantis']
MAN_PAGES = ['tavix', 'TVX_make', 'TVX_embd', 'ravelle', 'dimension', 'brantis', 'transfer', 'winclose', 'stampw', 'winhelp',
             'tvx-clipholder']
ENTRIES = {'tavix.desktop': ['text/x-tavix'],
           'ravelle.desktop': ['image/vnd.microsoft.icon', 'application/x-ravelle-library',
                               'application/x-ravelle-archive'],
           'brantis.desktop': []}
EXIT_SHELL = 'wait 2500\nmenu "E&xit!"\n'


def desktop_keys(path):
    with open(path) as f:
        return dict(line.rstrip('\n').split('=', 1) for line in f if '=' in line)


def start_shell(prefix, home, expect, shared_folder_writable):
    """Starts the shell headless through `brantis` and returns the folder it
    worked in, as its INI read names it. For a user who cannot write the
    installed folder, root runs it as nobody; anyone else makes the folder
    read-only."""
    os.makedirs(home)
    become = []
    if shared_folder_writable:
        pass
    elif os.geteuid() == 0:
        for folder in (home, os.path.dirname(home)):
            os.chmod(folder, 0o755)
        os.chown(home, 65534, 65534)
        become = ['setpriv', '--reuid', '65534', '--regid', '65534', '--clear-groups']
    else:
        os.chmod(os.path.join(prefix, 'share', 'tavix'), 0o555)
    with open(os.path.join(home, 'exit.input'), 'w') as f:
        f.write(EXIT_SHELL)
    env = {k: v for k, v in os.environ.items()
           if k not in ('DISPLAY', 'WAYLAND_DISPLAY', 'XDG_DATA_HOME', 'XDG_CONFIG_HOME')}
    env.update(HOME=home, XDG_RUNTIME_DIR=home, TAVIX_RUN='1', TAVIX_INPUT=os.path.join(home, 'exit.input'),
               TAVIX_TRANSCRIPT=os.path.join(home, 'transcript'), TAVIX_CLIPBOARD=os.path.join(home, 'clipboard'))
    r = subprocess.run(become + [os.path.join(prefix, 'bin', 'brantis'), '--headless'], cwd=home, env=env,
                       capture_output=True, text=True, timeout=60)
    transcript = open(os.path.join(home, 'transcript')).read() if os.path.exists(os.path.join(home, 'transcript')) else ''
    read = re.search(r'^run command="\\"C:(\S+)\\\\transfer\\"  .*z!kit\.ini\\"  R" program="[^"]+" .*value=33$', transcript,
                     re.M)
    expect(r.returncode == 0 and read and 'Unable to transfer' not in transcript,
           f'the shell did not start or read its settings: {r.stderr}\n{transcript}')
    return read.group(1).replace('\\\\', '/') if read else None


def main():
    build, cmake = sys.argv[1], sys.argv[2]
    failures = []
    expect = lambda ok, what: ok or failures.append(what)  # noqa: E731
    with tempfile.TemporaryDirectory() as scratch:
        prefix = os.path.join(scratch, 'prefix')
        # --strip, which must leave tavix and the shell's image as linked.
        r = subprocess.run([cmake, '--install', build, '--prefix', prefix, '--strip'], capture_output=True, text=True)
        if r.returncode != 0:
            print(r.stdout, r.stderr)
            return 1
        share = os.path.join(prefix, 'share')

        for p in PROGRAMS:
            expect(os.access(os.path.join(prefix, 'bin', p), os.X_OK), f'not installed: bin/{p}')
        with open(os.path.join(build, 'bin', 'tavix'), 'rb') as a, open(os.path.join(prefix, 'bin', 'tavix'), 'rb') as b:
            expect(a.read() == b.read(), 'the installed tavix differs from the linked one')
        expect(stripped(os.path.join(prefix, 'bin', 'TVX_make')), 'TVX_make was not stripped')

        for name, types in ENTRIES.items():
            path = os.path.join(share, 'applications', name)
            r = subprocess.run(['desktop-file-validate', path], capture_output=True, text=True)
            expect(r.returncode == 0 and 'error' not in r.stdout, f'{name}: {r.stdout}')
            keys = desktop_keys(path)
            program = shlex.split(keys.get('Exec', ''))[:1]
            expect(program and program[0].startswith(prefix + '/bin/') and os.access(program[0], os.X_OK)
                   and keys.get('TryExec') == program[0], f'{name} names {keys.get("Exec")}')
            expect(set(filter(None, keys.get('MimeType', '').split(';'))) == set(types), f'{name}: {keys.get("MimeType")}')
            icon = keys.get('Icon', '')
            for side in (32, 64, 128):
                png = os.path.join(share, 'icons', 'hicolor', f'{side}x{side}', 'apps', icon + '.png')
                r = subprocess.run(['identify', '-format', '%wx%h', png], capture_output=True, text=True)
                expect(r.stdout == f'{side}x{side}', f'{name}: icon {png}: {r.stdout} {r.stderr}')

        for page in MAN_PAGES:
            with gzip.open(os.path.join(share, 'man', 'man1', page + '.1.gz'), 'rt') as f:
                roff = f.read()
            expect(re.search(rf'^\.SH NAME\n{re.escape(page)} \\- ', roff, re.M), f'{page}.1: no NAME line')
            r = subprocess.run(['groff', '-man', '-ww', '-z', '-Tutf8'], input=roff, capture_output=True, text=True)
            expect(r.returncode == 0 and r.stderr == '', f'{page}.1: {r.stderr}')

        # The README that is installed leads to the documents and examples it
        # names: each is beside it.
        docdir = os.path.join(share, 'doc', 'tavix')
        with open(os.path.join(docdir, 'README.md')) as f:
            named = set(re.findall(r'\b(docs|examples)/([\w.-]+\.(?:md|tvx|ico|bmp|input))\b', f.read()))
        expect(named, 'the installed README names no document')
        for folder, name in sorted(named):
            path = os.path.join(docdir, name) if folder == 'docs' else os.path.join(docdir, 'examples', name)
            expect(os.path.isfile(path), f'the README names {folder}/{name}, which is not installed')

        # The shell's folder as the build made it, its links now into this bin/;
        # its image, a program, under lib/tavix with a link in the folder.
        shell_build = os.path.join(build, 'share', 'tavix')
        shell = os.path.join(share, 'tavix')
        for name in os.listdir(shell_build):
            built, installed = os.path.join(shell_build, name), os.path.join(shell, name)
            if os.path.islink(built) and os.readlink(built).startswith('../../bin/'):
                expect(os.path.realpath(installed) == os.path.join(prefix, 'bin', name), f'share/tavix/{name} links elsewhere')
            elif name == 'brantis':
                expect(os.readlink(installed) == '../../lib/tavix/brantis', 'share/tavix/brantis is no link to lib/tavix')
                expect(open(built, 'rb').read() == open(installed, 'rb').read(), 'the installed shell is not the built one')
            else:
                expect(os.path.exists(installed) and open(built, 'rb').read() == open(installed, 'rb').read(),
                       f'share/tavix/{name} is not what the build made')

        work = os.path.join(scratch, 'work')
        os.makedirs(work)
        checks = Checks(os.path.join(prefix, 'bin'), work)
        failures += checks.all()

        # The helps and the headless summary send the user to the installed
        # documents, not to a docs/ folder of a source tree.
        with open(os.path.join(work, 'box.tvx'), 'w') as f:
            f.write('MessageBox(OK, 1, NOICON, "hi", "t", R)\n')
        quiet = {k: v for k, v in checks.env.items() if k not in ('DISPLAY', 'WAYLAND_DISPLAY', 'TAVIX_TRANSCRIPT')}
        for args, name in ((['TVX_make', '--help'], 'runtime-images.md'), (['TVX_embd', '--help'], 'runtime-images.md'),
                           (['tavix', '--test', '--help'], 'testing.md'), (['tavix', '--headless', 'box.tvx'], 'headless.md')):
            r = subprocess.run([os.path.join(prefix, 'bin', args[0])] + args[1:], cwd=work, env=quiet,
                               capture_output=True, text=True, timeout=60)
            expect(os.path.join(docdir, name) in r.stdout + r.stderr and os.path.isfile(os.path.join(docdir, name)),
                   f'{" ".join(args)} does not name {docdir}/{name}: {r.stdout}{r.stderr}')

        # The desktop's view of this prefix and the system, through GIO as
        # file managers ask it: the install refreshed the databases, so each file
        # has its type and each type opens with its entry; a double click on
        # a script runs it.
        empty = os.path.join(scratch, 'empty')
        desktop = dict(checks.env, XDG_DATA_DIRS=share + ':/usr/share', XDG_DATA_HOME=empty, XDG_CONFIG_HOME=empty,
                       XDG_CONFIG_DIRS=empty)
        # name: its type, the entry that opens it, whether as the default
        # (icons are a shared type: another program may be the default).
        samples = {'a script.tvx': ('text/x-tavix', 'tavix.desktop', True),
                   'icons.rvl': ('application/x-ravelle-library', 'ravelle.desktop', True),
                   'icons.rvz': ('application/x-ravelle-archive', 'ravelle.desktop', True),
                   'clock.ico': ('image/vnd.microsoft.icon', 'ravelle.desktop', False)}
        for name, (type_, entry, default) in samples.items():
            path = os.path.join(work, name)
            if not os.path.exists(path):
                with open(path, 'wb') as f:
                    f.write(b'MessageBox(OK, 1, NOICON, "opened", "x", R)\n')
            info = subprocess.run(['gio', 'info', '-a', 'standard::content-type', path], env=desktop,
                                  capture_output=True, text=True).stdout
            expect(f'standard::content-type: {type_}\n' in info, f'{name}: {info}')
            mime = subprocess.run(['gio', 'mime', type_], env=desktop, capture_output=True, text=True).stdout
            # The quotes around the type depend on the locale's character set.
            opens = rf'^Default application for \S+{re.escape(type_)}\S+: {re.escape(entry)}$' if default \
                else rf'^\t{re.escape(entry)}$'
            expect(re.search(opens, mime, re.M), f'{type_}: {mime}')
        transcript = os.path.join(work, 'double-click.transcript')
        subprocess.run(['gio', 'open', os.path.join(work, 'a script.tvx')], cwd=work, timeout=60,
                       env=dict(desktop, TAVIX_PLATFORM='headless', TAVIX_TRANSCRIPT=transcript))
        for _ in range(300):  # gio starts the program and returns
            if os.path.exists(transcript) and 'window destroyed' in open(transcript).read():
                break
            time.sleep(0.1)
        opened = os.path.exists(transcript) and 'text="opened"' in open(transcript).read()
        expect(opened, 'a double click did not run the script')

        # Whoever may write the installed folder (root), the shell runs in a
        # folder of the user's own: the installed settings stay the default.
        owner = os.path.join(scratch, 'owner')
        expect(start_shell(prefix, owner, expect, True) == os.path.join(owner, '.config', 'tavix', 'brantis'),
               'the shell did not run in its owner\'s own folder')
        # Last, as it may leave the shell's folder read-only.
        home = os.path.join(scratch, 'home')
        own = os.path.join(home, '.config', 'tavix', 'brantis')
        expect(start_shell(prefix, home, expect, False) == own, 'the shell did not run in the user\'s folder')
        expect(os.path.isfile(os.path.join(own, 'qltools.ini')) and not os.path.islink(os.path.join(own, 'qltools.ini'))
               and os.readlink(os.path.join(own, 'z!kit.ini')) == 'qltools.ini'
               and os.path.realpath(os.path.join(own, 'brantis')) == os.path.join(prefix, 'lib', 'tavix', 'brantis'),
               'the user\'s shell folder: ' + ' '.join(sorted(os.listdir(own)) if os.path.isdir(own) else []))

    return report('installed kit', failures)


if __name__ == '__main__':
    sys.exit(main())
