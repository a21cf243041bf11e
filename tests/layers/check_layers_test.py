#!/usr/bin/env python3
"""Cases for scripts/check_layers.py: a small tree and graph per case, and the
breaches the check must report (none for a tree that keeps the rules)."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, sys.argv.pop(1))
import check_layers  # noqa: E402

CLEAN_FILES = {
    'base/text.h': '#pragma once\n',
    'platform/platform.h': '#include "base/text.h"\n',
    'platform/headless/side.h': '#include "platform/platform.h"\n',
    'interpreter/core/loop.cpp': '#include "platform/platform.h"\n#include "base/text.h"\n',
    'interpreter/main.cpp': '#include "platform/headless/side.h"\n#include <QApplication>\n',
    'iconeditor/model/commands.h': '#include "base/text.h"\n',
    'iconeditor/frame/top_window.h': '#include "iconeditor/model/commands.h"\n#include <QMainWindow>\n',
    'iconeditor/edit/edit_controller.cpp': '#include "iconeditor/model/commands.h"\n',
    'iconeditor/edit/edit_canvas.cpp': '#include "iconeditor/edit/edit_controller.h"\n#include <QWidget>\n',
    'iconeditor/edit/edit_window.cpp': '#include "iconeditor/edit/edit_canvas.h"\n#include "iconeditor/frame/top_window.h"\n',
    'iconeditor/preview/preview_controller.cpp': '#include "iconeditor/model/commands.h"\n',
    'iconeditor/preview/preview_window.cpp': '#include "iconeditor/preview/preview_controller.h"\n'
                                             '#include "iconeditor/frame/top_window.h"\n#include <QWidget>\n',
    'iconeditor/app/window_set.cpp': '#include "iconeditor/edit/edit_window.h"\n'
                                     '#include "iconeditor/preview/preview_window.h"\n',
    'packaging/stamp.h': '#include "base/text.h"\n',
    'packaging/windows/maker_window.h': '#include "packaging/stamp.h"\n#include <QMainWindow>\n',
    'platform/x11/pointer.cpp': '#include <xcb/xcb.h>\n',
    'platform/qt/main_window.cpp': '#include "platform/x11/pointer.h"\n#include <QMainWindow>\n',
}
CLEAN_GRAPH = [
    ('tvx_base', 'STATIC_LIBRARY', 'base', 'text.cpp', ''),
    ('tvx_platform_interface', 'STATIC_LIBRARY', 'platform', 'screen_caps.cpp', 'tvx_base'),
    ('tvx_xselection', 'STATIC_LIBRARY', 'platform/x11', 'x_connection.cpp', 'tvx_base;PkgConfig::XCB'),
    ('tvx_platform_headless', 'STATIC_LIBRARY', 'platform', 'headless/side.cpp', 'tvx_platform_interface'),
    ('tvx_interpreter', 'STATIC_LIBRARY', 'interpreter', 'core/loop.cpp', 'tvx_platform_interface;tvx_base'),
    ('tavix', 'EXECUTABLE', 'interpreter', 'main.cpp', 'tvx_interpreter;tvx_platform_headless;tvx_xselection;Qt6::Widgets'),
    ('tvx_iconmodel', 'STATIC_LIBRARY', 'iconeditor', 'model/commands.cpp', 'tvx_base'),
    ('tvx_iconframe', 'STATIC_LIBRARY', 'iconeditor/frame', 'top_window.cpp', 'tvx_iconmodel;Qt6::Widgets'),
    ('tvx_iconpreview_core', 'STATIC_LIBRARY', 'iconeditor', 'preview/preview_controller.cpp', 'tvx_iconmodel'),
]


def run_check(files, graph):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as f:
                f.write(text)
        graph_file = os.path.join(root, 'graph.txt')
        with open(graph_file, 'w') as f:
            for name, kind, folder, sources, links in graph:
                f.write('\t'.join([name, kind, os.path.join(root, folder), sources, links]) + '\n')
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_layers.main(['check_layers.py', root, graph_file])
        return status, out.getvalue()


def with_links(target, links):
    return [(n, k, d, s, links if n == target else l) for n, k, d, s, l in CLEAN_GRAPH]


class LayerCheck(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes_and_programs_may_use_every_layer(self):
        status, out = run_check(CLEAN_FILES, CLEAN_GRAPH)
        self.assertEqual(status, 0, out)

    def test_each_breach_is_reported(self):
        cases = [
            ('the language links a concrete platform side',
             CLEAN_FILES, with_links('tvx_interpreter', 'tvx_platform_headless'),
             'tvx_interpreter (interpreter) links tvx_platform_headless (headless)'),
            ('a lower layer includes a higher one',
             {**CLEAN_FILES, 'base/text.h': '#include "interpreter/core/loop.h"\n'}, CLEAN_GRAPH,
             'base/text.h (base) includes interpreter/core/loop.h (interpreter)'),
            ('the core includes a command',
             {**CLEAN_FILES, 'interpreter/core/loop.cpp': '#include "interpreter/commands/draw.h"\n'}, CLEAN_GRAPH,
             'interpreter/core/loop.cpp includes interpreter/commands/draw.h'),
            ('the language includes Qt',
             {**CLEAN_FILES, 'interpreter/core/loop.cpp': '#include <QString>\n'}, CLEAN_GRAPH,
             'interpreter/core/loop.cpp must not know Qt or X, but includes <QString>'),
            ('the Edit window core includes Qt',
             {**CLEAN_FILES, 'iconeditor/edit/edit_controller.cpp': '#include <QPoint>\n'}, CLEAN_GRAPH,
             'iconeditor/edit/edit_controller.cpp must not know Qt or X, but includes <QPoint>'),
            ('the Preview window core includes Qt',
             {**CLEAN_FILES, 'iconeditor/preview/preview_controller.cpp': '#include <QPoint>\n'}, CLEAN_GRAPH,
             'iconeditor/preview/preview_controller.cpp must not know Qt or X, but includes <QPoint>'),
            ('the icon model includes a window',
             {**CLEAN_FILES, 'iconeditor/model/commands.h': '#include "iconeditor/frame/top_window.h"\n'},
             CLEAN_GRAPH, 'iconeditor/model/commands.h (icon-model) includes iconeditor/frame/top_window.h (icon-frame)'),
            ('the frame includes a concrete window',
             {**CLEAN_FILES, 'iconeditor/frame/top_window.h': '#include "iconeditor/edit/edit_window.h"\n'},
             CLEAN_GRAPH, 'iconeditor/frame/top_window.h (icon-frame) includes iconeditor/edit/edit_window.h (icon-edit)'),
            ('the Edit window core includes the frame',
             {**CLEAN_FILES, 'iconeditor/edit/edit_controller.cpp': '#include "iconeditor/frame/commands.h"\n'},
             CLEAN_GRAPH,
             'iconeditor/edit/edit_controller.cpp (icon-edit-core) includes iconeditor/frame/commands.h (icon-frame)'),
            ('one window includes the other',
             {**CLEAN_FILES, 'iconeditor/edit/edit_window.cpp': '#include "iconeditor/preview/preview_window.h"\n'},
             CLEAN_GRAPH,
             'iconeditor/edit/edit_window.cpp (icon-edit) includes iconeditor/preview/preview_window.h (icon-preview)'),
            ('the Preview window core links the frame',
             CLEAN_FILES, with_links('tvx_iconpreview_core', 'tvx_iconmodel;tvx_iconframe'),
             'tvx_iconpreview_core (icon-preview-core) links tvx_iconframe (icon-frame)'),
            ('the packaging logic includes Qt',
             {**CLEAN_FILES, 'packaging/stamp.h': '#include <QFile>\n'}, CLEAN_GRAPH,
             'packaging/stamp.h must not know Qt or X, but includes <QFile>'),
            ('the language includes the packaging windows',
             {**CLEAN_FILES, 'interpreter/core/loop.cpp': '#include "packaging/windows/maker_window.h"\n'}, CLEAN_GRAPH,
             'interpreter/core/loop.cpp (interpreter) includes packaging/windows/maker_window.h (packaging-windows)'),
            ('the Qt side speaks to X itself',
             {**CLEAN_FILES, 'platform/qt/main_window.cpp': '#include <QMainWindow>\n#include <xcb/xcb.h>\n'},
             CLEAN_GRAPH, 'platform/qt/main_window.cpp includes <xcb/xcb.h>: only platform/x11/ speaks to X'),
            ('the language reaches X through what it links',
             CLEAN_FILES, with_links('tvx_platform_interface', 'tvx_base;tvx_xselection'),
             'tvx_interpreter must not reach Qt or X, but links PkgConfig::XCB'),
        ]
        for why, files, graph, expected in cases:
            with self.subTest(why):
                status, out = run_check(files, graph)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)


if __name__ == '__main__':
    unittest.main()
