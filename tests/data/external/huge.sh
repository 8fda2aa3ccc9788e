#!/bin/sh
# Two numbers and a word, then 400 MB of numbers that must not be read.
printf '7 8 x '
yes 1 | head -c 400000000
