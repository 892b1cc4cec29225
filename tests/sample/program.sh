#!/usr/bin/env bash
# usage: program.sh CLIENT WORK
# The real program finds the sample's update and quits in good order; without a configuration it fails.
set -euo pipefail
client=("$1" --headless --save "$2/save" --frames 90)

"${client[@]}" --package "$2/package" --screenshot "$2/last.png" | tee "$2/log"
grep -q 'php成功返回地址' "$2/log"
test -s "$2/last.png"

status=0
"${client[@]}" --package "$2/content" || status=$?
test $status = 1

# A second client on the same save folder says so and stops; the first goes on to the end.
"$1" --headless --save "$2/save" --frames 150 --package "$2/package" > "$2/first" &
first=$!
# Watched without being taken: a probe that took the lock could make the first client find it held.
lock=$2/save/client.lock
until [[ -e $lock ]] && grep -q "FLOCK .* $first [0-9a-f]*:[0-9a-f]*:$(stat -c %i "$lock") " /proc/locks; do
  kill -0 $first
  sleep 0.05
done
"${client[@]}" --package "$2/package" > "$2/second" 2>&1 || true
grep -q 'the start has stopped: Another client is running on the save folder' "$2/second"
wait $first
grep -q 'php成功返回地址' "$2/first"
