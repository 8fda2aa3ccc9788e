#!/bin/sh
# Stands in for an outside forecaster: it needs its data file as the one
# argument (and "8" after it, for a rule learner), and prints two numbers,
# a word and a number that must not be read.
[ -f "$1" ] || exit 2
[ $# -eq 1 ] || { [ $# -eq 2 ] && [ "$2" = 8 ]; } || exit 3
echo "1.5 2.5 x 3.5"
