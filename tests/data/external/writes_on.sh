#!/bin/sh
# Ignores a closed pipe and writes on without end.
exec 2>/dev/null
trap '' PIPE
while :; do echo 1.5; done
