#!/usr/bin/env bash
# Checks that every C++ file of the tree follows .clang-format and that the
# includes run down the layers (scripts/check_layers.sh, after its own
# self-test, scripts/check_layers_test.sh), in each of the build's
# configurations, which the check configures in build-layers/ (the Clang one
# needs the fuzzing packages, installed here when missing).
#   scripts/format.sh          check (fails on the first file out of style)
#   scripts/format.sh fix      reformat in place
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-check}" == fix ]]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
  echo "clang-format: ${#files[@]} files in style"
  bash scripts/setup.sh fuzz
  bash scripts/check_layers_test.sh
  bash scripts/check_layers.sh
fi
