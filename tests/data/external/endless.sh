#!/bin/sh
# Writes "1" on line after line and never ends by itself.
exec yes 1
