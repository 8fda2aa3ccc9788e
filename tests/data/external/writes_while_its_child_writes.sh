#!/bin/sh
# Writes itself, and has a program of its own write too, which ignores a
# closed pipe and writes on without end; that program's number goes to
# "<data file>.writer". At the closed pipe this script ends at once.
exec 2>/dev/null
sh -c 'trap "" PIPE; while :; do echo 1.5; done' &
echo $! > "$1.writer"
while :; do echo 1.5; done
