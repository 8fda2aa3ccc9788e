#!/bin/sh
# Leaves its output to a program of its own that ignores a closed pipe and
# writes on without end; that program's number goes to "<data file>.writer".
exec 2>/dev/null
sh -c 'trap "" PIPE; echo $$ > "$1.writer"; while :; do echo 1.5; done' writer "$1"
