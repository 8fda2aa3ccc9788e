#!/bin/sh
# Prints the numbers 1 to n and exits with status s, n and s being the
# first two values of its data file.
{ read -r n; read -r s; } < "$1"
seq 1 "$n"
exit "$s"
