#!/usr/bin/env python3
"""The Debian package as `cpack -G DEB` makes it in the build folder: its
fields, Depends being exactly the packages of the libraries its programs
link (the display module tavix carries included) plus Qt's platform plugins
and Info-ZIP, its contents under /usr with nothing that belongs to the
system's own caches, tavix in it exactly as built, every program stripped,
lintian finding no error (its warnings listed), and the programs of the
unpacked package running headless.
   debian_package_test.py BUILD_DIR CPACK VERSION"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from installed_programs import Checks, report, stripped  # noqa: E402

ARCHIVERS = {'zip', 'unzip'}
# Loaded by Qt, not linked: the xcb platform a window needs.
PLUGINS = {'qt6-qpa-plugins'}
FILES = ['usr/bin/' + p for p in ('tavix', 'TVX_make', 'TVX_embd', 'ravelle', 'dimension', 'transfer', 'winclose',
                                  'tvx-clipholder', 'stampw', 'winhelp', 'brantis')] + \
        ['usr/share/man/man1/' + p + '.1.gz' for p in ('tavix', 'TVX_make', 'TVX_embd', 'ravelle', 'dimension',
                                                       'brantis')] + \
        ['usr/lib/tavix/brantis', 'usr/share/tavix/brantis', 'usr/share/tavix/ztoolbar.bmp',
         'usr/share/tavix/qltools.ini', 'usr/share/doc/tavix/copyright', 'usr/share/doc/tavix/changelog.Debian.gz'] + \
        ['usr/share/applications/tavix.desktop', 'usr/share/applications/ravelle.desktop',
         'usr/share/applications/brantis.desktop',
         'usr/share/mime/packages/tavix.xml', 'usr/share/icons/hicolor/32x32/apps/tavix.png', 'usr/share/icons/hicolor/32x32/apps/ravelle.png',
         'usr/share/doc/tavix/commands.md', 'usr/share/doc/tavix/language.md']


def out(*command, **kw):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kw).stdout


def package_of(soname):
    """The installed Debian package holding the library a program names."""
    paths = [line.split(' => ')[1] for line in out('ldconfig', '-p').splitlines()
             if line.strip().startswith(soname + ' ') and ' => ' in line]
    for p in paths:
        for candidate in {p, os.path.realpath(p), p.removeprefix('/usr') if p.startswith('/usr/') else '/usr' + p}:
            r = subprocess.run(['dpkg-query', '-S', candidate], capture_output=True, text=True)
            if r.returncode == 0:
                return r.stdout.split(':')[0].strip()
    return None


def needed(path):
    return set(re.findall(r'\(NEEDED\)\s+Shared library: \[(.+?)\]', out('readelf', '-d', path)))


def linked_packages(root, extra):
    """Packages of every NEEDED library of every ELF file in the tree, and of
    the files in extra (what the programs carry inside them)."""
    sonames = set()
    for path in extra:
        sonames |= needed(path)
    for folder, _, names in os.walk(root):
        for n in names:
            path = os.path.join(folder, n)
            if os.path.islink(path):
                continue
            with open(path, 'rb') as f:
                if f.read(4) != b'\x7fELF':
                    continue
            sonames |= needed(path)
    return {s: package_of(s) for s in sonames}


def lintian(deb):
    """lintian's errors and warnings on the package."""
    r = subprocess.run(['lintian', '--no-tag-display-limit', deb], capture_output=True, text=True)
    tags = r.stdout.splitlines()
    return [t for t in tags if t.startswith('E: ')], [t for t in tags if t.startswith('W: ')]


def depends_names(field):
    names = set()
    for clause in field.split(','):
        for alternative in clause.split('|'):
            names.add(alternative.split('(')[0].strip())
    return names


def main():
    build, cpack, version = sys.argv[1], sys.argv[2], sys.argv[3]
    failures = []
    expect = lambda ok, what: ok or failures.append(what)  # noqa: E731
    with tempfile.TemporaryDirectory() as scratch:
        r = subprocess.run([cpack, '-G', 'DEB', '-B', os.path.join(scratch, 'out')], cwd=build,
                           capture_output=True, text=True)
        arch = out('dpkg', '--print-architecture').strip()
        deb = os.path.join(scratch, 'out', f'tavix_{version}-1_{arch}.deb')
        if r.returncode != 0 or not os.path.exists(deb):
            print(r.stdout, r.stderr)
            return 1

        fields = {k: out('dpkg-deb', '-f', deb, k).strip() for k in ('Package', 'Version', 'Architecture', 'Depends')}
        expect(fields['Package'] == 'tavix' and fields['Version'] == f'{version}-1' and fields['Architecture'] == arch,
               f'fields: {fields}')

        listing = out('dpkg-deb', '-c', deb).splitlines()
        entries, links = {}, {}
        for line in listing:
            columns = line.split(None, 5)
            path, _, target = columns[5].partition(' -> ')
            path = path.removeprefix('./').rstrip('/')
            entries[path] = columns
            if target:
                links[path] = os.path.normpath(os.path.join(os.path.dirname(path), target))
        for f in FILES:
            expect(f in entries, f'not in the package: {f}')
        for path, columns in entries.items():
            expect(path == '' or path == 'usr' or path.startswith('usr/'), f'outside /usr: {path}')
            expect(columns[1] == 'root/root', f'{path} is owned by {columns[1]}')
            # Caches the system's triggers write: a package holding them
            # would clash with the packages that own them.
            expect(not re.match(r'usr/share/mime/(?!packages)[^/]+/?', path) and 'mimeinfo.cache' not in path
                   and 'icon-theme.cache' not in path, f'a cache in the package: {path}')
        expect(entries.get('usr/bin/tavix', [''])[0] == '-rwxr-xr-x', 'usr/bin/tavix is not -rwxr-xr-x')
        for path, target in links.items():
            expect(target in entries, f'{path} links to {target}, which the package lacks')

        root = os.path.join(scratch, 'root')
        out('dpkg-deb', '-x', deb, root)
        with open(os.path.join(build, 'bin', 'tavix'), 'rb') as a, open(os.path.join(root, 'usr/bin/tavix'), 'rb') as b:
            expect(a.read() == b.read(), 'the packaged tavix differs from the linked one')
        with open(os.path.join(build, 'share/tavix/brantis'), 'rb') as a, \
                open(os.path.join(root, 'usr/lib/tavix/brantis'), 'rb') as b:
            expect(a.read() == b.read(), 'the packaged shell differs from the one the build made')
        for p in ['usr/bin/' + p for p in ('tavix', 'TVX_make', 'TVX_embd', 'ravelle', 'dimension', 'transfer',
                                           'winhelp')] + ['usr/lib/tavix/brantis']:
            expect(stripped(os.path.join(root, p)), f'{p} was not stripped')

        errors, warnings = lintian(deb)
        for w in warnings:
            print('lintian:', w)
        expect(not errors, 'lintian: ' + '\n  '.join(errors))
        for entry in ('tavix.desktop', 'ravelle.desktop', 'brantis.desktop'):
            with open(os.path.join(root, 'usr/share/applications', entry)) as f:
                exec_line = next(line for line in f if line.startswith('Exec='))
            expect(shlex.split(exec_line[5:])[0].startswith('/usr/bin/'), f'{entry}: {exec_line.strip()}')

        linked = linked_packages(root, [os.path.join(build, 'platform', 'tavix_qt_module.so')])
        expect(None not in linked.values(), f'libraries of no package: {[s for s, p in linked.items() if p is None]}')
        expect(depends_names(fields['Depends']) == set(linked.values()) | ARCHIVERS | PLUGINS,
               f'Depends: {fields["Depends"]}\n  linked: {sorted(set(linked.values()))}')

        work = os.path.join(scratch, 'work')
        os.makedirs(work)
        failures += Checks(os.path.join(root, 'usr/bin'), work).all()

    return report('Debian package', failures)


if __name__ == '__main__':
    sys.exit(main())
