#!/usr/bin/env bash
# Runs a program on a virtual X display of its own (a free display number), drawing with
# Mesa's software GL, so the window suites need no screen and no GPU. The server must not
# reset when a test closes its last window, or the next test finds no display while it does.
# Under the leak checker, what the system's graphics libraries keep is not counted (lsan.supp).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export LIBGL_ALWAYS_SOFTWARE=1
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$@"
