#!/usr/bin/python3
"""Installs the syntax files as `cmake --install` does, into a prefix of its
own, and loads them from there with each editor's own code, the way that
editor finds them under /usr: GtkSourceView's language loader (4 and 5,
through GObject introspection, after its schema), KSyntaxHighlighting's
kate-syntax-highlighter, and Vim (vim -es, with its filetype detection).
Then it checks what each marks in sample.tvx.

  check_syntax_files.py EDITOR INSTALL_SCRIPT SAMPLE
EDITOR is gtksourceview-4, gtksourceview-5, ksyntaxhighlighting or vim;
INSTALL_SCRIPT the cmake_install.cmake of the build's highlighting folder.
Exit status 0 when every probe has its class, 1 otherwise, 77 (skipped) when
the editor's code is not installed.
"""
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77

# (line, the text at the probe, the class the editors must give it);
# None is text no rule marks (a numeric variable, a label not at the start
# of its line).
PROBES = [
    (1, '{ The', 'comment'),
    (1, 'nested', 'comment'),
    (2, '"no literal"', 'comment'),
    (2, '}', 'comment'),
    (3, 'Start:', 'label'),
    (3, 'UseCoordinates', 'command'),
    (3, 'PIXEL', 'keyword'),
    (4, 'Set', 'statement'),
    (4, 'Name$', 'string-variable'),
    (4, '{no comment}', 'string'),
    (5, 'If', 'statement'),
    (5, 'Count', None),
    (5, '>=', 'operator'),
    (5, '10', 'number'),
    (5, 'Then', 'keyword'),
    (5, 'Goto', 'command'),
    (5, 'Start', 'label'),
    (6, 'gosub', 'command'),
    (6, 'Start', 'label'),
    (7, 'drawrectangle', 'command'),
    (7, '2', 'number'),
    (8, 'Str$', 'string-variable'),
    (8, 'Str(', 'command'),
    (8, 'N$', 'string-variable'),
    (9, 'Indented', None),
    (9, 'WaitInput', 'statement'),
    (10, 'End', 'statement'),
]
CLASSES = ['comment', 'string', 'number', 'statement', 'command', 'keyword', 'label', 'string-variable', 'operator']


def probe_positions(sample):
    """Each probe as (line, 0-based column, text, class)."""
    lines = open(sample, encoding='utf-8').read().split('\n')
    out = []
    for line, text, cls in PROBES:
        col = lines[line - 1].find(text)
        if col < 0:
            raise SystemExit('sample.tvx line %d has no %r' % (line, text))
        out.append((line, col, text, cls))
    return out


def report(editor, got):
    bad = [(p, g) for p, g in got if p[3] != g]
    for (line, col, text, cls), g in bad:
        print('%s: line %d column %d %r is %s, expected %s' % (editor, line, col + 1, text, g, cls))
    print('%s: %d of %d probes as expected' % (editor, len(got) - len(bad), len(got)))
    return 1 if bad else 0


def gtksourceview(version, share, sample):
    try:
        import gi
        gi.require_version('GtkSource', version)
        from gi.repository import GtkSource
    except (ImportError, ValueError) as e:
        print('GtkSourceView %s through GObject introspection is not installed: %s' % (version, e))
        return SKIPPED
    specs = os.path.join(share, 'gtksourceview-%s' % version, 'language-specs')
    lang_file = os.path.join(specs, 'tavix.lang')
    schema = '/usr/share/gtksourceview-%s/language-specs/language2.rng' % version
    if shutil.which('xmllint') and os.path.exists(schema):
        valid = subprocess.run(['xmllint', '--noout', '--relaxng', schema, lang_file], capture_output=True, text=True)
        if valid.returncode != 0:
            print('tavix.lang is not valid by GtkSourceView %s\'s schema:\n%s' % (version, valid.stderr))
            return 1
    if version == '5':
        GtkSource.init()
    manager = GtkSource.LanguageManager()
    # Ours first, then the system's, which holds the default styles (def.lang).
    manager.set_search_path([specs] + manager.get_search_path())
    language = manager.get_language('tavix')
    if language is None:
        print('GtkSourceView %s does not load tavix.lang' % version)
        return 1
    if sorted(language.get_globs()) != ['*.TVX', '*.tvx'] or language.get_mime_types() != ['text/x-tavix']:
        print('tavix.lang names the files %s, %s' % (language.get_globs(), language.get_mime_types()))
        return 1
    # A style scheme that gives each of the language's styles a colour of
    # its own, so the colour at a place tells which style the engine chose.
    schemes = tempfile.mkdtemp()
    try:
        with open(os.path.join(schemes, 'probe.xml'), 'w') as f:
            f.write('<?xml version="1.0"?>\n<style-scheme id="probe" name="probe" version="1.0">\n')
            for i, cls in enumerate(CLASSES, 1):
                f.write('  <style name="tavix:%s" foreground="#%02x0000"/>\n' % (cls, i))
            f.write('</style-scheme>\n')
        styles = GtkSource.StyleSchemeManager()
        styles.set_search_path([schemes])
        buffer = GtkSource.Buffer()
        buffer.set_language(language)
        buffer.set_style_scheme(styles.get_scheme('probe'))
        buffer.set_text(open(sample, encoding='utf-8').read())
        buffer.ensure_highlight(buffer.get_start_iter(), buffer.get_end_iter())
    finally:
        shutil.rmtree(schemes)

    def class_at(line, col):
        at = buffer.get_iter_at_line_offset(line - 1, col)
        if isinstance(at, tuple):  # GTK 4 says whether the place is there
            at = at[1]
        for tag in at.get_tags():
            if tag.props.foreground_set:
                red = round(tag.props.foreground_rgba.red * 255)
                return CLASSES[red - 1] if 1 <= red <= len(CLASSES) else '?'
        return None

    return report('GtkSourceView ' + version,
                  [(p, class_at(p[0], p[1])) for p in probe_positions(sample)])


KATE_STYLES = {'Comment': 'comment', 'String': 'string', 'DecVal': 'number', 'Keyword': 'statement',
               'Function': 'command', 'Constant': 'keyword', 'Preprocessor': 'label',
               'Variable': 'string-variable', 'Operator': 'operator'}


def ksyntaxhighlighting(share, sample):
    tool = shutil.which('kate-syntax-highlighter')
    if not tool:
        print('kate-syntax-highlighter (libkf5syntaxhighlighting-tools) is not installed')
        return SKIPPED
    data = tempfile.mkdtemp()
    try:
        folder = os.path.join(data, 'org.kde.syntax-highlighting')
        os.makedirs(os.path.join(folder, 'themes'))
        # A theme with a colour of its own for each default style.
        names = ['Normal'] + list(KATE_STYLES)
        theme = {'metadata': {'name': 'Probe', 'revision': 1},
                 'text-styles': {n: {'text-color': '#%06x' % (i + 1)} for i, n in enumerate(names)}}
        with open(os.path.join(folder, 'themes', 'probe.theme'), 'w') as f:
            json.dump(theme, f)
        env = dict(os.environ, XDG_DATA_DIRS=share + ':' + data + ':/usr/share', QT_QPA_PLATFORM='offscreen',
                   XDG_DATA_HOME=os.path.join(data, 'nothing'))
        listed = subprocess.run([tool, '--list'], env=env, capture_output=True, text=True)
        if 'Tavix' not in listed.stdout.split('\n'):
            print('kate-syntax-highlighter does not load tavix.xml: %s' % listed.stderr)
            return 1
        # Detected from the file name, as Kate finds it.
        run = subprocess.run([tool, '-t', 'Probe', '-f', 'html', sample], env=env, capture_output=True, text=True)
    finally:
        shutil.rmtree(data)
    if run.returncode != 0 or run.stderr.strip():
        print('kate-syntax-highlighter: exit %d: %s' % (run.returncode, run.stderr))
        return 1
    body = run.stdout.split('<pre>', 1)[1].split('</pre>', 1)[0].lstrip('\n')
    # Each character's colour, line by line.
    colour_names = {'#%06x' % (i + 1): KATE_STYLES.get(n) for i, n in enumerate(['Normal'] + list(KATE_STYLES))}
    lines, current = [[]], None
    for token in re.split(r'(<span style="color:#[0-9a-f]{6};[^"]*">|</span>)', body):
        m = re.match(r'<span style="color:(#[0-9a-f]{6});', token)
        if m:
            current = colour_names.get(m.group(1), '?')
        elif token == '</span>':
            current = None
        else:
            for ch in html.unescape(token):
                if ch == '\n':
                    lines.append([])
                else:
                    lines[-1].append(current)
    got = []
    for p in probe_positions(sample):
        row = lines[p[0] - 1] if p[0] <= len(lines) else []
        got.append((p, row[p[1]] if p[1] < len(row) else 'nothing'))
    return report('KSyntaxHighlighting', got)


VIM_GROUPS = {'tavixComment': 'comment', 'tavixString': 'string', 'tavixNumber': 'number',
              'tavixStatement': 'statement', 'tavixCommand': 'command', 'tavixKeyword': 'keyword',
              'tavixLabel': 'label', 'tavixStringVar': 'string-variable', 'tavixOperator': 'operator'}


def vim(share, sample):
    tool = shutil.which('vim')
    if not tool:
        print('vim is not installed')
        return SKIPPED
    work = tempfile.mkdtemp()
    try:
        probes = probe_positions(sample)
        out = os.path.join(work, 'out')
        script = os.path.join(work, 'probe.vim')
        with open(script, 'w') as f:
            f.write('let s:out = [&filetype, v:errmsg]\n')
            for line, col, _, _ in probes:
                f.write("call add(s:out, synIDattr(synID(%d, %d, 0), 'name'))\n" % (line, col + 1))
            f.write("call writefile(s:out, '%s')\nqall!\n" % out)
        # The file type comes from ftdetect, as Vim finds it on its runtime path.
        run = subprocess.run([tool, '-es', '-N', '-u', 'NONE', '-i', 'NONE',
                              '--cmd', 'set rtp^=' + os.path.join(share, 'vim', 'vimfiles'),
                              '-c', 'filetype on', '-c', 'syntax on', '-c', 'edit ' + sample, '-c', 'source ' + script],
                             capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=60)
        result = open(out).read().split('\n') if os.path.exists(out) else []
    finally:
        shutil.rmtree(work)
    if len(result) < 2 or result[0] != 'tavix' or result[1]:
        print('vim: filetype %r, error %r (exit %d) %s' % (result[:1], result[1:2], run.returncode, run.stderr))
        return 1
    return report('Vim', [(p, VIM_GROUPS.get(g, g or None)) for p, g in zip(probes, result[2:])])


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    editor, install_script, sample = argv[1:]
    prefix = tempfile.mkdtemp()
    try:
        installed = subprocess.run(['cmake', '-DCMAKE_INSTALL_PREFIX=' + prefix, '-P', install_script],
                                   capture_output=True, text=True)
        if installed.returncode != 0:
            print('cannot install: ' + installed.stdout + installed.stderr)
            return 1
        share = os.path.join(prefix, 'share')
        if editor.startswith('gtksourceview-'):
            return gtksourceview(editor.split('-')[1], share, sample)
        if editor == 'ksyntaxhighlighting':
            return ksyntaxhighlighting(share, sample)
        if editor == 'vim':
            return vim(share, sample)
        print('no such editor: ' + editor)
        return 2
    finally:
        shutil.rmtree(prefix)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
