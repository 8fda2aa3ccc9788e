#!/bin/sh
# One number whose digits never end.
exec tr '\0' '1' < /dev/zero
