#!/usr/bin/python3
"""The process namespace Orca runs in for the Orca tests, where it sees only itself and what it
starts: Orca refuses to start while another Orca of the same user runs anywhere on the machine.

Run as `namespace_orca.py`, it exits 0 where one can be made here and 1 where none can (an
ordinary user in a chroot): the build asks it, so that the Orca tests take turns only where they
must.
"""

import os
import subprocess
import sys


def namespace():
    """The command that starts a program in a process namespace of its own, or None where the
    system allows none. As root, one without a user namespace first: a chroot refuses a user
    namespace even to root."""
    coda = ["--pid", "--fork", "--kill-child=SIGKILL"]
    modi = [["unshare", "--user", "--map-current-user", "--mount-proc", *coda]]
    if os.geteuid() == 0:
        modi[:0] = [
            ["unshare", "--mount-proc", *coda],
            # In a chroot whose root is no mount point, unshare cannot make the root's mounts
            # private: only /proc, a mount point of its own, is made so, and a fresh proc
            # mounted there.
            ["unshare", "--mount", "--propagation", "unchanged", *coda, "sh", "-c",
             'mount --make-rprivate /proc && mount -t proc proc /proc && exec "$@"', "sh"],
        ]
    for separata in modi:
        if subprocess.run(separata + ["true"], capture_output=True).returncode == 0:
            return separata
    return None


if __name__ == "__main__":
    sys.exit(0 if namespace() else 1)
