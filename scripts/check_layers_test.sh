#!/usr/bin/env bash
# Self-test of scripts/check_layers.sh on a scratch git tree: a few headers
# of the layers, and one file per case holding one include, which the check
# must refuse (named in its report) or pass (not named). Run by
# scripts/format.sh.
#   scripts/check_layers_test.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

git init -q "$tree"
for f in fuzzy/base/array.h fuzzy/sets/set.h fuzzy/rules/rule_base.h \
         fuzzy/defuzzification/grid.h forecasting/model.h numerics/vector.h; do
  mkdir -p "$tree/$(dirname "$f")"
  echo "#pragma once" >"$tree/$f"
done

# case_ <refused|passed> <folder> <include line>: a file of its own in
# folder, named after the case's number.
declare -A want
cases=0
case_() {
  cases=$((cases + 1))
  local file="$2/case$cases.h"
  mkdir -p "$tree/$2"
  printf '#pragma once\n%s\n' "$3" >"$tree/$file"
  want["$file"]="$1 ($3)"
}

# Upward includes, however they are spelt.
case_ refused fuzzy/sets '#include "fuzzy/rules/rule_base.h"'
case_ refused fuzzy/sets '#include <fuzzy/rules/rule_base.h>'
case_ refused fuzzy/sets '#include "../rules/rule_base.h"'
case_ refused fuzzy/sets '#include "./../rules/rule_base.h"'
case_ refused fuzzy/sets '#include "../sets/../rules/rule_base.h"'
case_ refused fuzzy/sets '#include "fuzzy/../fuzzy/rules/rule_base.h"'
case_ refused fuzzy/sets '#  include  "..//rules/rule_base.h"'
case_ refused fuzzy/sets '#include "../rules/not_yet_written.h"'
case_ refused fuzzy/sets '#include "../../forecasting/model.h"'
case_ refused numerics '#include "../fuzzy/base/array.h"'
case_ refused forecasting '#include <wx/wx.h>'
# A folder of the same level.
case_ refused fuzzy/rules '#include "../defuzzification/grid.h"'
# Downward, beside and outside includes.
case_ passed fuzzy/sets '#include "fuzzy/base/array.h"'
case_ passed fuzzy/sets '#include "../base/array.h"'
case_ passed fuzzy/sets '#include "set.h"'
case_ passed fuzzy/sets '#include "./set.h"'
case_ passed fuzzy/rules '#include "../sets/../base/array.h"'
case_ passed forecasting '#include "../fuzzy/rules/rule_base.h"'
case_ passed fuzzy/sets '#include <vector>'

git -C "$tree" add -A
status=0
report="$(bash "$here/check_layers.sh" "$tree" 2>&1)" || status=$?
failed=0
for file in "${!want[@]}"; do
  got=passed
  if grep -q "^$file:" <<<"$report"; then
    got=refused
  fi
  if [[ "${want[$file]}" != "$got "* ]]; then
    echo "check_layers.sh $file: expected ${want[$file]}, got $got" >&2
    failed=$((failed + 1))
  fi
done
if ((status == 0)); then
  echo "check_layers.sh passed a tree with upward includes" >&2
  failed=$((failed + 1))
fi
if ((failed != 0)); then
  echo "$report" >&2
  echo "layer check self-test: $failed faults in $cases cases" >&2
  exit 1
fi
echo "layer check self-test: $cases cases"
