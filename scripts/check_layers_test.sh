#!/usr/bin/env bash
# Self-test of scripts/check_layers.sh on a scratch git tree: a few headers
# of the layers, and one file per case holding an include, which the check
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

# A folder that is a link to one above it, and a header that includes one
# above it for another file of its folder.
ln -s ../rules "$tree/fuzzy/sets/linked"
echo '#include "../rules/rule_base.h"' >"$tree/fuzzy/sets/relay.h"

# case_ <refused|passed> <folder> <include lines> [suffix]: a file of its own
# in folder, named after the case's number (a header unless suffix says).
declare -A want
cases=0
case_() {
  cases=$((cases + 1))
  local file="$2/case$cases.${4:-h}"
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
# Upward includes that only the compiler reads as such.
case_ refused fuzzy/sets '#include /* the rule base */ "../rules/rule_base.h"'
case_ refused fuzzy/sets $'#define UPPER "../rules/rule_base.h"\n#include UPPER'
case_ refused fuzzy/sets $'#include \\\n"../rules/rule_base.h"'
case_ refused fuzzy/sets '#import "../rules/rule_base.h"'
case_ refused fuzzy/sets '#include "../rules/rule_base.h"' hpp
case_ refused fuzzy/sets '#include "../rules/rule_base.h"' inl
case_ refused fuzzy/sets '#include "../rules/rule_base.h"' cc
case_ refused fuzzy/sets '#include "linked/rule_base.h"'
case_ refused fuzzy/sets "#include \"$tree/fuzzy/rules/rule_base.h\""
case_ refused fuzzy/sets '#include "relay.h"' cpp
# A header that only a file of a higher folder reads is judged for its own.
case_ refused fuzzy/sets '#include "../rules/rule_base.h"'
echo "#include \"../sets/case$cases.h\"" >"$tree/fuzzy/rules/reader.cpp"
# The grammar, whose code the build's generated parser holds.
case_ refused fuzzy/sets $'%code {\n#include "../rules/rule_base.h"\n}\n%%\ninput : ;' y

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
