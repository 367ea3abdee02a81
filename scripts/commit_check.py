#!/usr/bin/env python3
"""Checks the messages of the commits made since the rule on them was taken:
a subject of at most 72 characters; when a body follows, one blank line
after the subject and lines of at most 72 characters (a line without a
blank, such as a link or a path, may be longer, as it cannot be wrapped).

The commits up to the one named in .ci/commit-base are left as they are:
history is not rewritten. Merge commits are not checked.

Usage: commit_check.py [REVISION]   (HEAD unless given)
"""
import pathlib
import subprocess
import sys

LIMIT = 72


def git(*args):
    return subprocess.run(["git", *args], check=True, capture_output=True, text=True).stdout


def problems(message):
    lines = message.rstrip("\n").split("\n")
    subject = lines[0] if lines else ""
    found = []
    if not subject.strip():
        found.append("empty subject")
    elif len(subject) > LIMIT:
        found.append(f"subject of {len(subject)} characters (at most {LIMIT})")
    if len(lines) > 1 and lines[1].strip():
        found.append("no blank line between the subject and the body")
    for number, line in enumerate(lines[2:], start=3):
        if len(line) > LIMIT and " " in line.strip():
            found.append(f"body line {number} of {len(line)} characters (at most {LIMIT})")
    return found


def main():
    here = pathlib.Path(__file__).resolve().parent.parent
    revision = sys.argv[1] if len(sys.argv) > 1 else "HEAD"
    base_file = here / ".ci" / "commit-base"
    base = next(
        (w for w in base_file.read_text().split() if len(w) == 40), None
    )
    if base is None:
        print(f"commit_check: no commit named in {base_file}", file=sys.stderr)
        return 1
    try:
        git("-C", str(here), "cat-file", "-e", base + "^{commit}")
    except subprocess.CalledProcessError:
        print(f"commit_check: {base} is not in this clone's history (a shallow clone?)",
              file=sys.stderr)
        return 1
    commits = git("-C", str(here), "rev-list", "--no-merges", f"{base}..{revision}").split()
    status = 0
    for commit in commits:
        message = git("-C", str(here), "log", "-1", "--format=%B", commit)
        for problem in problems(message):
            print(f"{commit[:12]} {message.splitlines()[0][:60]!r}: {problem}")
            status = 1
    if status == 0:
        print(f"commit_check: {len(commits)} commit messages since {base[:12]} as the rule says")
    return status


if __name__ == "__main__":
    sys.exit(main())
