"""What the build-time checks share: SOURCE_DIR and one more argument, then
every problem on a line of its own and exit status 1, or the check's
success line and 0."""
import os
import sys


def run(argv, usage, check):
    """check(source_dir, other) answers (problems, success line)."""
    if len(argv) != 3:
        sys.stderr.write(f'usage: {usage}\n')
        return 2
    problems, success = check(os.path.realpath(argv[1]), argv[2])
    for p in problems:
        print(p)
    if not problems:
        print(success)
    return 1 if problems else 0
