# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The programs a Python test starts (an X server, a session bus, the game,
a screen reader), each in a process group of its own, and their end: asked
to stop, backwards from the last started, then killed after five seconds,
whole groups at a time, so that nothing a test started outlives it."""

import os
import signal
import subprocess

processes = []


def start(argv, **kw):
    p = subprocess.Popen(argv, start_new_session=True, **kw)
    processes.append(p)
    return p


def stop_all():
    for p in reversed(processes):
        if p.poll() is None:
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    for p in reversed(processes):
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            p.wait()
