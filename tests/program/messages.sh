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
grep -q "^trio: preferences in $work/d2/prefs.json; no trace$" "$work/err" ||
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

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
