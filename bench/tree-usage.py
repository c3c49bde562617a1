#!/usr/bin/env python3
"""Runs a command and reports what its whole process tree used.

    tree-usage.py [--output FILE] [--linger-ms N] -- COMMAND [ARGUMENT...]

The script makes itself the reaper of every process the command starts
(also of those that outlive their parent, like the installer's service), so
the processor time of all of them is counted once they end. After the
command ends it waits up to --linger-ms (default 10000) for the rest of the
tree. One line goes to --output (default stderr):

    cpu=<s> user=<s> sys=<s> peak_rss_kib=<largest process> wall=<s> exit=<code> left=<processes still running>

The command's own output passes through. Signals TERM and INT are passed on
to the command, so the caller can end it (and the tree reports what it used
up to then).
"""

import ctypes
import os
import resource
import signal
import sys
import time

PR_SET_CHILD_SUBREAPER = 36


def main():
    args = sys.argv[1:]
    output = None
    linger_ms = 10000
    while args and args[0] != "--":
        if args[0] == "--output" and len(args) > 1:
            output, args = args[1], args[2:]
        elif args[0] == "--linger-ms" and len(args) > 1:
            linger_ms, args = int(args[1]), args[2:]
        else:
            print(__doc__, file=sys.stderr)
            return 2
    command = args[1:]
    if not command:
        print(__doc__, file=sys.stderr)
        return 2

    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print("tree-usage: cannot reap the tree", file=sys.stderr)
        return 2

    # What the process that became this script had already reaped (a
    # launcher that executed it, say) stays out.
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    child = os.fork()
    if child == 0:
        try:
            os.execvp(command[0], command)
        finally:
            os._exit(127)

    def pass_on(signum, _frame):
        try:
            os.kill(child, signum)
        except ProcessLookupError:
            pass

    signal.signal(signal.SIGTERM, pass_on)
    signal.signal(signal.SIGINT, pass_on)

    exit_code = None
    deadline = None
    while True:
        try:
            flags = os.WNOHANG if exit_code is not None else 0
            pid, status = os.waitpid(-1, flags)
        except ChildProcessError:
            break
        except InterruptedError:
            continue
        if pid == 0:
            if time.monotonic() > deadline:
                break
            time.sleep(0.05)
            continue
        if pid == child:
            exit_code = os.waitstatus_to_exitcode(status)
            wall = time.monotonic() - start
            deadline = time.monotonic() + linger_ms / 1000.0
    left = 0
    try:
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                with open("/proc/%s/stat" % entry) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                if int(fields[1]) == os.getpid():
                    left += 1
    except OSError:
        pass

    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    user = usage.ru_utime - before.ru_utime
    system = usage.ru_stime - before.ru_stime
    # The largest process of the tree; a launcher's own children were small.
    line = "cpu=%.3f user=%.3f sys=%.3f peak_rss_kib=%d wall=%.3f exit=%s left=%d" % (
        user + system, user, system, usage.ru_maxrss, wall, exit_code, left)
    if output:
        with open(output, "w") as out:
            out.write(line + "\n")
    else:
        print(line, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
