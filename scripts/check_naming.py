#!/usr/bin/env python3
"""The naming check: clang-tidy's identifier-naming rule (.clang-tidy) over
every library source of the modules below and the headers they include.

Usage: check_naming.py SOURCE_DIR BUILD_DIR   (BUILD_DIR has compile_commands.json)
Exit status 1 lists every name that breaks the convention.
"""
import concurrent.futures
import json
import os
import subprocess
import sys

import check_report

# The icon editor keeps its own names for now: PascalCase public functions.
MODULES = ['base', 'gdi', 'dosfs', 'platform', 'interpreter', 'packaging', 'tools', 'dimension', 'shell']


def check(source_dir, build_dir):
    build_dir = os.path.realpath(build_dir)
    with open(os.path.join(build_dir, 'compile_commands.json')) as f:
        entries = json.load(f)
    prefixes = tuple(os.path.join(source_dir, m) + '/' for m in MODULES)
    files = sorted({e['file'] for e in entries if e['file'].startswith(prefixes)})
    header_filter = '^' + source_dir + '/(' + '|'.join(MODULES) + ')/'

    def tidy(path):
        run = subprocess.run(['clang-tidy', '--quiet', '-p', build_dir, '--header-filter=' + header_filter, path],
                             capture_output=True, text=True)
        return [l for l in run.stdout.splitlines() if 'readability-identifier-naming' in l]

    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        problems = sorted({l.replace(source_dir + '/', '') for found in pool.map(tidy, files) for l in found})
    return problems, f'names keep the convention: {len(files)} sources and their headers'


def main(argv):
    return check_report.run(argv, 'check_naming.py SOURCE_DIR BUILD_DIR', check)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
