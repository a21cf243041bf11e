#!/usr/bin/env python3
"""The naming check: clang-tidy's identifier-naming rule (.clang-tidy, and a
module's own .clang-tidy where it has one) over every library source of the
modules below and the headers they include.

Usage: check_naming.py SOURCE_DIR BUILD_DIR   (BUILD_DIR has compile_commands.json)
Exit status 1 lists every name that breaks the convention.
"""
import concurrent.futures
import json
import os
import subprocess
import sys

import check_report

# Modules of one convention are checked together, each source against the
# headers of its own group: the icon editor's public functions are PascalCase
# (iconeditor/.clang-tidy), so the kit's headers it includes are not held to it.
GROUPS = [
    ['base', 'gdi', 'dosfs', 'platform', 'interpreter', 'packaging', 'tools', 'dimension', 'shell'],
    ['iconeditor'],
]


def check(source_dir, build_dir):
    build_dir = os.path.realpath(build_dir)
    with open(os.path.join(build_dir, 'compile_commands.json')) as f:
        entries = json.load(f)
    jobs = []  # (source, header filter of its group)
    for group in GROUPS:
        prefixes = tuple(os.path.join(source_dir, m) + '/' for m in group)
        header_filter = '^' + source_dir + '/(' + '|'.join(group) + ')/'
        jobs += [(f, header_filter) for f in sorted({e['file'] for e in entries if e['file'].startswith(prefixes)})]

    def tidy(job):
        path, header_filter = job
        run = subprocess.run(['clang-tidy', '--quiet', '-p', build_dir, '--header-filter=' + header_filter, path],
                             capture_output=True, text=True)
        return [l for l in run.stdout.splitlines() if 'readability-identifier-naming' in l]

    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        problems = sorted({l.replace(source_dir + '/', '') for found in pool.map(tidy, jobs) for l in found})
    return problems, f'names keep the convention: {len(jobs)} sources and their headers'


def main(argv):
    return check_report.run(argv, 'check_naming.py SOURCE_DIR BUILD_DIR', check)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
