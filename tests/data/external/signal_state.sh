#!/bin/sh
# Prints the mask of signals it started with blocked, and 1 when it started
# with SIGPIPE ignored, 0 when not: "0 0" for an empty mask and SIGPIPE at
# its default.
blocked=$(sed -n 's/^SigBlk:[[:space:]]*//p' /proc/$$/status)
ignored=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status)
echo $((0x$blocked)) $((0x$ignored >> 12 & 1))
