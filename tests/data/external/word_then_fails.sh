#!/bin/sh
# Prints three numbers and a word, and a line later, ignoring a closed
# pipe, fails when that line cannot be written.
exec 2>/dev/null
trap '' PIPE
echo 1.5 2.5 3.5 done
sleep 1
echo 4.5 || exit 1
