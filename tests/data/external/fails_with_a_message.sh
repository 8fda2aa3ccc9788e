#!/bin/sh
# Prints why it failed instead of forecasts, and fails by itself.
echo "Error: cannot fit the model"
exit 1
