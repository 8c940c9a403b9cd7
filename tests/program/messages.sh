#!/usr/bin/env bash
# The program as a person meets it: exit status, standard error and standard output of trio.
# Usage: messages.sh PATH/TO/trio
set -uo pipefail
trio=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0

# expect NAME WANT_STATUS WANT_STDERR_LINES STDERR_PATTERN -- ARGS...
expect() {
  local name=$1 status=$2 lines=$3 pattern=$4
  shift 5
  "$trio" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local n
  n=$(wc -l <"$work/err")
  if [ "$got" -ne "$status" ] || { [ "$lines" != any ] && [ "$n" -ne "$lines" ]; } ||
     ! grep -q -- "$pattern" "$work/err"; then
    echo "FAIL $name: status $got (want $status), $n stderr lines (want $lines), pattern '$pattern'"
    sed 's/^/  | /' "$work/err"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

touch "$work/file"
mkdir "$work/folder"
expect "unknown option last" 2 1 "^trio: unknown option --bogus" -- --seconds 1 --bogus
expect "empty scene" 2 1 "^trio: --scene needs a scene name$" -- --scene ""
expect "no such scene" 2 1 "^trio: --scene NoSuch: no such scene$" -- --scene NoSuch --data "$work/d1"
expect "input is a folder" 2 1 "cannot read: is a folder$" -- --input "$work/folder" --data "$work/d1"
expect "data is a file" 2 1 "^trio: --data $work/file: not a folder$" -- --data "$work/file"
[ -e "$work/d1" ] && { echo "FAIL: a refused run made its data folder"; failed=$((failed + 1)); }

expect "a run logs on stderr" 0 any "^trio: \[0s\] scene Splash$" -- --seconds 1 --data "$work/d2"
grep -q "^trio: \[1s\] the time is up after 60 frames$" "$work/err" ||
  { echo "FAIL: no quit line"; failed=$((failed + 1)); }
grep -q "^trio: preferences in $work/d2/data/prefs.json; no trace$" "$work/err" ||
  { echo "FAIL: no line for where the data went"; failed=$((failed + 1)); }

"$trio" --quiet --seconds 1 --data "$work/d3" --trace - >"$work/out" 2>"$work/err"
if [ $? -ne 0 ] || [ -s "$work/err" ] || ! head -1 "$work/out" | grep -q '"ev":"scene","name":"Splash"'; then
  echo "FAIL: --quiet with the trace on standard output"
  failed=$((failed + 1))
else
  passed=$((passed + 1))
fi

"$trio" --help >"$work/out" 2>"$work/err"
if [ $? -ne 0 ] || [ -s "$work/err" ] || ! grep -q -- "--quiet" "$work/out" || ! grep -q "default 960x640" "$work/out"; then
  echo "FAIL: --help"
  failed=$((failed + 1))
else
  passed=$((passed + 1))
fi

# Ctrl-C ends the run as the time limit does: the quit steps run, the preferences are saved
# and the trace is whole up to that frame; the status tells the shell what ended it.
"$trio" --seconds 100000 --data "$work/d4" --trace "$work/int.jsonl" >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 50); do [ -s "$work/int.jsonl" ] && break; sleep 0.1; done
kill -INT "$pid"
wait "$pid"
got=$?
if [ "$got" -ne 130 ] || ! tail -1 "$work/int.jsonl" | grep -q '"ev":"quit"' ||
   ! grep -q "^trio: \[.*\] interrupted after [0-9]* frames$" "$work/err" ||
   ! grep -q "^trio: preferences in $work/d4/data/prefs.json" "$work/err" || [ ! -s "$work/d4/data/prefs.json" ]; then
  echo "FAIL: Ctrl-C: status $got (want 130)"
  sed 's/^/  | /' "$work/err"
  failed=$((failed + 1))
else
  passed=$((passed + 1))
fi

# Without its content folder the program refuses in one line, pointing to the way out.
mkdir -p "$work/away"
TRIO_CONTENT="$work/away" expect "no content" 2 1 "^trio: no game content in $work/away (TRIO_CONTENT); .*set TRIO_CONTENT" -- --seconds 1 --data "$work/d5"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
