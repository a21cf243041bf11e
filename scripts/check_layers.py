#!/usr/bin/env python3
"""The layer check: no library links or includes a layer above it, and the
layers that must not know the desktop toolkit neither include nor link Qt or X.

Usage: check_layers.py SOURCE_DIR LAYER_GRAPH
LAYER_GRAPH is the file cmake/LayerGraph.cmake writes at configure time.
Programs (executables) are the top and may use every layer; tests, benchmarks
and fuzz targets are not checked. Exit status 1 lists every breach.
"""
import os
import re
import sys

import check_report

# The Qt sides of the Edit and Preview windows; the rest of iconeditor/edit/
# and iconeditor/preview/ is their cores, which know no toolkit.
EDIT_QT = ['iconeditor/edit/edit_canvas.', 'iconeditor/edit/edit_dialogs.', 'iconeditor/edit/edit_window.',
           'iconeditor/edit/pointer_buttons.', 'iconeditor/edit/qt_bitmap.', 'iconeditor/edit/tool_button.',
           'iconeditor/edit/resources/edit_cursors.']
PREVIEW_QT = ['iconeditor/preview/beep.', 'iconeditor/preview/drag_cursors.', 'iconeditor/preview/grid_drag.',
              'iconeditor/preview/grid_painter.', 'iconeditor/preview/icon_grid_view.',
              'iconeditor/preview/preview_window.', 'iconeditor/preview/shell_target.']
# What the editor's Qt layers may use below them.
ICON_QT_BELOW = ['icon-model', 'platform', 'x11', 'clipboard', 'qt', 'gdi', 'dosfs', 'base']

# Each layer: the paths it holds (the longest matching prefix wins) and the
# layers it may use besides itself. docs/ARCHITECTURE.md draws this graph.
LAYERS = {
    'base': (['base/'], []),
    'gdi': (['gdi/'], ['base']),
    'dosfs': (['dosfs/'], ['base']),
    'platform': (['platform/'], ['base']),
    'x11': (['platform/x11/'], ['platform', 'base']),
    'clipboard': (['platform/clipboard/'], ['x11', 'base']),
    'headless': (['platform/headless/'], ['platform', 'clipboard', 'gdi', 'dosfs', 'base']),
    'qt': (['platform/qt/'], ['platform', 'x11', 'clipboard', 'gdi', 'dosfs', 'base']),
    'platform-choice': (['platform/factory.cpp', 'platform/display_module_loader.'], ['platform', 'headless', 'base']),
    # The image format, the runtime block and the tools' logic, below the
    # interpreter; TVX_make's and TVX_embd's windows on top of it.
    'packaging': (['packaging/'], ['platform', 'dosfs', 'base']),
    'packaging-windows': (['packaging/windows/'], ['packaging', 'platform', 'x11', 'clipboard', 'qt', 'gdi', 'dosfs',
                                                  'base']),
    'interpreter': (['interpreter/'], ['packaging', 'platform', 'gdi', 'dosfs', 'base']),
    'tool-common': (['tools/common/'], ['dosfs', 'base']),
    'tools': (['tools/'], ['tool-common', 'packaging', 'platform', 'x11', 'clipboard', 'qt', 'gdi', 'dosfs', 'base']),
    'dimension': (['dimension/'], ['tool-common', 'clipboard', 'base']),
    # The icon editor, in its own layers: the model knows no window, the
    # frame no concrete window, the Edit and Preview windows' cores no
    # toolkit, and only app/ knows both kinds of window.
    'icon-model': (['iconeditor/model/'], ['gdi', 'dosfs', 'base']),
    'icon-cli': (['iconeditor/cli/'], ['icon-model', 'tool-common', 'gdi', 'dosfs', 'base']),
    'icon-zip': (['iconeditor/zip/'], ['icon-model', 'gdi', 'dosfs', 'base']),
    'icon-dialog-block': (['iconeditor/dialogs/file_dialog_block.h'], ['icon-model', 'base']),
    'icon-frame': (['iconeditor/frame/'], ['icon-model', 'platform', 'x11', 'clipboard', 'qt', 'gdi', 'dosfs', 'base']),
    'icon-dialogs': (['iconeditor/dialogs/'], ['icon-frame', 'icon-dialog-block'] + ICON_QT_BELOW),
    'icon-install': (['iconeditor/install/'], ['icon-frame', 'icon-zip'] + ICON_QT_BELOW),
    'icon-edit-core': (['iconeditor/edit/'], ['icon-model', 'gdi', 'dosfs', 'base']),
    'icon-edit': (EDIT_QT, ['icon-edit-core', 'icon-frame', 'icon-dialogs', 'icon-dialog-block', 'icon-install']
                  + ICON_QT_BELOW),
    'icon-preview-core': (['iconeditor/preview/'], ['icon-zip', 'icon-dialog-block', 'icon-model', 'gdi', 'dosfs',
                                                    'base']),
    'icon-preview': (PREVIEW_QT, ['icon-preview-core', 'icon-frame', 'icon-dialogs', 'icon-dialog-block',
                                  'icon-install', 'icon-zip'] + ICON_QT_BELOW),
    'icon-app': (['iconeditor/'], ['icon-edit', 'icon-edit-core', 'icon-preview', 'icon-preview-core', 'icon-frame',
                                   'icon-dialogs', 'icon-dialog-block', 'icon-install', 'icon-zip', 'icon-cli',
                                   'tool-common'] + ICON_QT_BELOW),
    'shell': (['shell/'], ['gdi', 'base']),
    'desktop': (['desktop/'], []),
}

# What includes and links neither Qt nor X: whole layers (the language, the
# raster engine, the DOS view, the headless side, the platform choice, the
# packaging logic), and paths inside other layers (the interface, the
# clipboard file, the icon model, the cores of the Edit and Preview windows
# but their Qt sides).
TOOLKIT_FREE_LAYERS = {'base', 'gdi', 'dosfs', 'interpreter', 'headless', 'platform-choice', 'packaging'}
TOOLKIT_FREE = ['iconeditor/model/', 'iconeditor/cli/', 'iconeditor/zip/', 'iconeditor/edit/', 'iconeditor/preview/',
                'iconeditor/dialogs/file_dialog_block.h', 'platform/platform.h', 'platform/control_template.h',
                'platform/screen_caps.cpp', 'platform/display_decision.', 'platform/work_area.',
                'platform/clipboard/clipboard_file.', 'platform/display_module']
TOOLKIT_PATHS = EDIT_QT + PREVIEW_QT
TOOLKIT_HEADER = re.compile(r'#\s*include\s*<(Q[A-Za-z]*|xcb/[^>]*|X11/[^>]*)>')
TOOLKIT_LINK = re.compile(r'^(Qt[0-9]*::|PkgConfig::(XCB|X11)|X11::|xcb)')
# Only platform/x11/ speaks to the X server; winclose's window search names
# the window ids DesktopWindows hands out.
X_HEADER = re.compile(r'#\s*include\s*<(xcb/[^>]*|X11/[^>]*)>')
X_SPEAKERS = ['platform/x11/', 'tools/winclose/window_search.h']
# Within one library: folders that must not include another.
APART = [('interpreter/core/', 'interpreter/commands/')]  # the core sees commands through the table
UNCHECKED = ('tests/', 'bench/', 'fuzz/')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def best_prefix(path, prefixes):
    return max((p for p in prefixes if path.startswith(p)), key=len, default=None)


def layer_of(path):
    matches = [(p, name) for name, (prefixes, _) in LAYERS.items() for p in prefixes if path.startswith(p)]
    return max(matches, key=lambda m: len(m[0]))[1] if matches else None


def may_use(user, used):
    return used is None or user is None or user == used or used in LAYERS[user][1]


def toolkit_free(path):
    free = layer_of(path) in TOOLKIT_FREE_LAYERS or best_prefix(path, TOOLKIT_FREE) is not None
    return free and best_prefix(path, TOOLKIT_PATHS) is None


def read_graph(graph_file, source_dir):
    targets = {}
    for line in open(graph_file, encoding='utf-8'):
        name, kind, folder, sources, links = (line.rstrip('\n').split('\t') + [''] * 5)[:5]
        rel_folder = os.path.relpath(folder, source_dir)
        files = []
        for s in filter(None, sources.split(';')):
            s = os.path.normpath(s if os.path.isabs(s) else os.path.join(folder, s))
            rel = os.path.relpath(s, source_dir)
            if not rel.startswith('..') and not rel.startswith('build' + os.sep) and '$<' not in rel:
                files.append(rel)
        linked = []
        for l in filter(None, links.split(';')):
            m = re.fullmatch(r'\$<LINK_ONLY:(.*)>', l)
            l = m.group(1) if m else l
            if not l.startswith('::@') and not l.startswith('$<'):
                linked.append(l)
        targets[name] = {'kind': kind, 'folder': rel_folder, 'files': files, 'links': linked}
    return targets


def target_layer(t):
    layers = {layer_of(f) for f in t['files']} or {layer_of(t['folder'] + '/')}
    return layers


def check_links(targets):
    problems = []
    for name, t in targets.items():
        if t['kind'] == 'EXECUTABLE' or t['folder'].startswith(UNCHECKED):
            continue
        layers = target_layer(t) - {None}
        if len(layers) > 1:
            problems.append(f'{name} mixes layers: {", ".join(sorted(layers))}')
            continue
        layer = next(iter(layers), None)
        for dep in t['links']:
            if dep in targets:
                for used in target_layer(targets[dep]):
                    if not may_use(layer, used):
                        problems.append(f'{name} ({layer}) links {dep} ({used}), a layer it may not use')
        if t['files'] and all(toolkit_free(f) for f in t['files']):
            seen, todo = set(), list(t['links'])
            while todo:
                dep = todo.pop()
                if dep in seen:
                    continue
                seen.add(dep)
                if TOOLKIT_LINK.match(dep):
                    problems.append(f'{name} must not reach Qt or X, but links {dep}')
                elif dep in targets:
                    todo.extend(targets[dep]['links'])
    return problems


def check_includes(source_dir, targets):
    program_only = set()
    in_library = set()
    for t in targets.values():
        (program_only if t['kind'] == 'EXECUTABLE' else in_library).update(t['files'])
    program_only -= in_library
    problems = []
    for root, dirs, files in os.walk(source_dir):
        rel_root = os.path.relpath(root, source_dir)
        if rel_root == '.':
            dirs[:] = [d for d in dirs if d not in ('build', '.git') and d + '/' not in UNCHECKED]
            continue
        for f in files:
            if not f.endswith(('.h', '.cpp', '.inc')):
                continue
            rel = os.path.join(rel_root, f)
            layer = layer_of(rel)
            if layer is None or rel in program_only:
                continue
            text = open(os.path.join(root, f), encoding='utf-8', errors='replace').read()
            for included in INCLUDE.findall(text):
                used = layer_of(included) if '/' in included else layer
                if not may_use(layer, used):
                    problems.append(f'{rel} ({layer}) includes {included} ({used}), a layer it may not use')
                for user, kept_out in APART:
                    if rel.startswith(user) and included.startswith(kept_out):
                        problems.append(f'{rel} includes {included}: {user} keeps apart from {kept_out}')
            if toolkit_free(rel):
                for header in TOOLKIT_HEADER.findall(text):
                    problems.append(f'{rel} must not know Qt or X, but includes <{header}>')
            elif best_prefix(rel, X_SPEAKERS) is None:
                for header in X_HEADER.findall(text):
                    problems.append(f'{rel} includes <{header}>: only platform/x11/ speaks to X')
    return problems


def check(source_dir, graph_file):
    targets = read_graph(graph_file, source_dir)
    problems = check_links(targets) + check_includes(source_dir, targets)
    return problems, f'layers hold: {len(targets)} targets and their sources'


def main(argv):
    return check_report.run(argv, 'check_layers.py SOURCE_DIR LAYER_GRAPH', check)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
