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
