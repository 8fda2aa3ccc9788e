#!/bin/sh
# Prints the numbers 1 to 1200, closes its output and runs on for an hour.
seq 1 1200
exec >&-
exec sleep 3600
