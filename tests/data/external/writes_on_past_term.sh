#!/bin/sh
# Ignores a closed pipe and the request to end, and writes on without end.
exec 2>/dev/null
trap '' PIPE TERM
while :; do echo 1.5; done
