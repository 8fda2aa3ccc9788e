#!/bin/sh
# Prints the number of its process group.
read -r stat < /proc/$$/stat
set -- ${stat##*) }
echo "$3"
