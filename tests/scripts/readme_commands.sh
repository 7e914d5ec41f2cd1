#!/usr/bin/env bash
# The README's commands and what it says they give: the development server
# prints its two addresses; the headless run to the city against it, with
# --save-frames naming a folder that does not exist yet, makes the folder and
# keeps the login screen and the screen it ends on (a new account the world
# map its role's creation leaves in front, a returning one its city), exit 0;
# a frames folder that cannot be made is refused at the start with one line
# and exit 2; a fixed number of frames keeps the last as --screenshot, and a
# screenshot that cannot be written fails the run.
# Usage: readme_commands.sh GAMECLIENT DEVSERVER WORK_FOLDER
set -u
client=$1 server=$2 work=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
"$server" >"$work/server.out" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
address=""
for _ in $(seq 100); do
  address=$(awk '/^devserver /{print $3; exit}' "$work/server.out")
  [ -n "$address" ] && break
  sleep 0.1
done
[ -n "$address" ] || fail "the development server gave no address"
grep -Eq '^devserver ws://127\.0\.0\.1:[0-9]+ http://' "$work/server.out" ||
  fail "not its two addresses: $(cat "$work/server.out")"

run() { # account, frames folder
  "$client" --headless --admin-centre "$address" --login "$1" --save-frames "$2" \
    >"$work/$1.log" 2>&1
}

run newcomer "$work/missing/frames"
status=$?
[ "$status" -eq 0 ] || fail "a new account's run exited $status"
for frame in login world-map; do
  [ -s "$work/missing/frames/$frame.png" ] || fail "a new account's run kept no $frame.png"
done
[ ! -e "$work/missing/frames/city.png" ] || fail "the world map was kept as city.png"

run newcomer "$work/again"
status=$?
[ "$status" -eq 0 ] || fail "a returning account's run exited $status"
for frame in login city; do
  [ -s "$work/again/$frame.png" ] || fail "a returning account's run kept no $frame.png"
done

: >"$work/a-file"
"$client" --headless --login x --save-frames "$work/a-file/frames" >"$work/refused.out" 2>&1
status=$?
[ "$status" -eq 2 ] || fail "a folder that cannot be made gave exit $status"
[ "$(wc -l <"$work/refused.out")" -eq 1 ] || fail "the refusal is not one line: $(cat "$work/refused.out")"

"$client" --headless --frames 60 --screenshot "$work/out.png" >"$work/fixed.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "a fixed number of frames exited $status"
[ -s "$work/out.png" ] || fail "no out.png"
"$client" --headless --frames 5 --screenshot "$work/no-such-folder/out.png" >"$work/unwritten.log" 2>&1
status=$?
[ "$status" -ne 0 ] || fail "a screenshot that was not written exited 0"
echo "README commands: ok"
