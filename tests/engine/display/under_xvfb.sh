#!/usr/bin/env bash
# Runs a program on a virtual X display of its own (a free display number), drawing with
# Mesa's software GL, so the window suites need no screen and no GPU.
set -euo pipefail
export LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
