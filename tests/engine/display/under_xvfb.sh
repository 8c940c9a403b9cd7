#!/usr/bin/env bash
# Runs a program on a virtual X display of its own (a free display number), drawing with
# Mesa's software GL, so the window suites need no screen and no GPU. The server must not
# reset when a test closes its last window, or the next test finds no display while it does.
set -euo pipefail
export LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$@"
