"""What an installed kit must do from wherever it was put: its programs run
headless from their folder, find each other there, and the runtime images the
installed TVX_make makes from the installed tavix run and take TVX_embd's
stamp. Shared by the prefix install and the unpacked Debian package."""
import os
import struct
import subprocess

# The sixteen colours of an icon's table, as blue, green, red, 0.
_PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
            (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
            (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def write_ico(path):
    """A one-image 32 x 32 sixteen-colour ICO of 766 bytes: a stripe a row."""
    palette = b''.join(bytes((b, g, r, 0)) for r, g, b in _PALETTE)
    colour = b''.join(bytes([(row % 16) * 17]) * 16 for row in range(32))
    mask = bytes(128)
    info = struct.pack('<IiiHHIIiiII', 40, 32, 64, 1, 4, 0, len(colour) + len(mask), 0, 0, 0, 0)
    image = info + palette + colour + mask
    entry = struct.pack('<BBBBHHII', 32, 32, 16, 0, 0, 0, len(image), 22)
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, 1, 1) + entry + image)


def write_bmp8(path, width, height):
    """A 256-colour BMP, grey ramp table, all pixels 0."""
    stride = (width + 3) & ~3
    pixels = bytes(stride * height)
    table = b''.join(bytes((i, i, i, 0)) for i in range(256))
    offset = 14 + 40 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    with open(path, 'wb') as f:
        f.write(header + info + table + pixels)


def stripped(path):
    """True when an ELF file has no symbol table left."""
    sections = subprocess.run(['readelf', '-S', '-W', path], capture_output=True, text=True).stdout
    return '.symtab' not in sections


def report(what, failures):
    """Prints the failures and gives the exit status."""
    for f in failures:
        print('FAIL:', f)
    print(f'{what}:', 'ok' if not failures else f'{len(failures)} failed')
    return 1 if failures else 0


class Checks:
    """Runs the kit's programs from `bindir` in the scratch folder `work`,
    headless, each with its own clipboard file and no settings file."""

    def __init__(self, bindir, work):
        self.bindir = bindir
        self.work = work
        self.clipboard = os.path.join(work, 'clipboard')
        self.env = {k: v for k, v in os.environ.items() if k not in ('DISPLAY', 'WAYLAND_DISPLAY')}
        self.env.update(TAVIX_CLIPBOARD=self.clipboard, TAVIX_INI=os.path.join(work, 'none.ini'),
                        XDG_CONFIG_HOME=os.path.join(work, 'config'))
        self.failures = []

    def expect(self, ok, what):
        if not ok:
            self.failures.append(what)

    def run(self, program, *args, env=None):
        full = dict(self.env, **(env or {}))
        return subprocess.run([os.path.join(self.bindir, program), *args], cwd=self.work, env=full,
                              capture_output=True, text=True, timeout=60)

    def clipboard_text(self):
        try:
            with open(self.clipboard, 'rb') as f:
                return f.read().decode('cp1252')
        except FileNotFoundError:
            return None

    def headless(self, program, *args, tag):
        """Runs program --headless ...; returns its transcript."""
        transcript = os.path.join(self.work, tag + '.transcript')
        r = self.run(program, '--headless', *args, env={'TAVIX_RUN': '1', 'TAVIX_TRANSCRIPT': transcript})
        self.expect(r.returncode == 0, f'{program} {tag}: exit {r.returncode}: {r.stderr}')
        try:
            with open(transcript, encoding='utf-8', errors='replace') as f:
                return f.read()
        except FileNotFoundError:
            self.expect(False, f'{program} {tag}: no transcript')
            return ''

    def all(self):
        w = self.work
        r = self.run('tavix', '--version')
        self.expect(r.returncode == 0 and r.stdout.strip() == 'tavix 2.5', f'tavix --version: {r.stdout!r}')

        # A script that starts a helper by its DOS name: the one beside tavix.
        with open(os.path.join(w, 'in.txt'), 'wb') as f:
            f.write(b'hello\r\nworld\r\n')
        with open(os.path.join(w, 'read.tvx'), 'w') as f:
            f.write('Run("transfer.exe  in.txt R")\nClipboardGet(T$, R)\n'
                    'MessageBox(OK, 1, NOICON, T$, "read", R)\n')
        t = self.headless('tavix', 'read.tvx', tag='read')
        self.expect(f'program="{os.path.join(self.bindir, "transfer")}"' in t, 'RUN did not find the installed transfer:\n' + t)
        self.expect('text="hello\\nworld\\n"' in t, 'the script did not read what transfer left:\n' + t)

        # The installed maker and stamp tool accept the installed tavix.
        with open(os.path.join(w, 'hello.tvx'), 'w') as f:
            f.write('MessageBox(OK, 1, NOICON, "made", "runtime", R)\n')
        r = self.run('TVX_make', '--template', os.path.join(self.bindir, 'tavix'), '--script', 'hello.tvx',
                     '--output', 'hello')
        self.expect(r.returncode == 0, f'TVX_make: exit {r.returncode}: {r.stderr}')
        image = os.path.join(w, 'hello')
        t = self.headless(image, tag='image')
        self.expect('title="Tavix Runtime"' in t and 'text="made"' in t, 'the runtime image did not run:\n' + t)

        write_ico(os.path.join(w, 'clock.ico'))
        self.run('TVX_embd', image, 'clock.ico', 'CLOCK', '11001100')
        self.expect('CLOCK' in (self.clipboard_text() or ''), f'TVX_embd stamp: {self.clipboard_text()!r}')
        self.run('TVX_embd', image, 'CHECK')
        self.expect(self.clipboard_text() == 'Tavix 2.5 Runtime', f'TVX_embd CHECK: {self.clipboard_text()!r}')
        t = self.headless(image, tag='stamped')
        self.expect('app="CLOCK"' in t and 'style=0x00CC0000' in t, 'the stamp did not take:\n' + t)

        write_bmp8(os.path.join(w, 'pic.bmp'), 64, 48)
        self.run('dimension', 'pic.bmp')
        self.expect(self.clipboard_text() == '8\r\n48\r\n64\r\n', f'dimension: {self.clipboard_text()!r}')

        r = self.run('ravelle', '--list', 'clock.ico')
        self.expect(r.returncode == 0 and len(r.stdout.splitlines()) == 1, f'ravelle --list: {r.stdout!r} {r.stderr!r}')
        return self.failures
