#!/bin/sh
# Prints three numbers and a word, and fails by itself.
echo "1.5 2.5 3.5 error"
exit 1
