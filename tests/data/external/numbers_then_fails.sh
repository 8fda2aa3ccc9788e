#!/bin/sh
# Prints 20000 numbers, 0 to 19999, ignoring a closed pipe as Python does:
# a write that fails then ends it with status 1.
exec 2>/dev/null
trap '' PIPE
i=0
while [ $i -lt 20000 ]; do
    echo $i || exit 1
    i=$((i + 1))
done
