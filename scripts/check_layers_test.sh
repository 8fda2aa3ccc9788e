#!/usr/bin/env bash
# Self-test of scripts/check_layers.sh on a scratch git tree: a few headers
# of the layers, and one file per case holding an include, which the check
# must refuse (named in its report) or pass (not named). The scratch tree's
# sources are compiled, in its compile commands, as this project's build
# compiles a library source in each of its configurations (those that
# scripts/check_layers.sh --configure makes), so that includes under the
# build's own definitions are met as the build meets them. Run by
# scripts/format.sh.
#   scripts/check_layers_test.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(realpath "$here/..")"
tree="$(realpath "$(mktemp -d)")"
builds="$(mktemp -d)"
trap 'rm -rf "$tree" "$builds"' EXIT
mapfile -t configured < <(bash "$here/check_layers.sh" --configure "$repo")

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
# Includes under the build's own definitions: the Release build's, the
# sanitizer build's (no NDEBUG there), the Clang build's; in a header that
# only the compiler's flags reach, and in a source the build compiles.
case_ refused fuzzy/sets $'#ifdef NDEBUG\n#include "../rules/rule_base.h"\n#endif'
case_ refused fuzzy/sets $'#ifdef __OPTIMIZE__\n#include "../rules/rule_base.h"\n#endif'
case_ refused fuzzy/sets $'#ifndef NDEBUG\n#include "../rules/rule_base.h"\n#endif'
case_ refused fuzzy/sets $'#if defined NDEBUG && defined __OPTIMIZE__\n#include "../rules/rule_base.h"\n#endif' cpp
if [[ " ${configured[*]##*/} " == *" clang "* ]]; then
  case_ refused fuzzy/sets $'#ifdef __clang__\n#include "../rules/rule_base.h"\n#endif'
else
  echo "layer check self-test: skipped the case of an include under #ifdef __clang__ (no Clang build)"
fi
# A source that reads, through a header of its folder, an include that only
# the sanitizer build reads: its directive spelt plainly, after a comment,
# as a digraph.
printf '#pragma once\n#ifndef NDEBUG\n#include "../rules/rule_base.h"\n#endif\n' \
  >"$tree/fuzzy/sets/debug_relay.h"
printf '#pragma once\n/* debug */ #ifndef NDEBUG\n#include "../rules/rule_base.h"\n#endif\n' \
  >"$tree/fuzzy/sets/comment_relay.h"
printf '#pragma once\n%%:ifndef NDEBUG\n#include "../rules/rule_base.h"\n#endif\n' \
  >"$tree/fuzzy/sets/digraph_relay.h"
case_ refused fuzzy/sets '#include "debug_relay.h"' cpp
case_ refused fuzzy/sets '#include "comment_relay.h"' cpp
case_ refused fuzzy/sets '#include "digraph_relay.h"' cpp
# An include that no build reads.
case_ passed fuzzy/sets $'#ifdef PALVEX_NEVER_DEFINED\n#include "../rules/rule_base.h"\n#endif'

# The scratch tree's compile commands: every .cpp of its libraries, with the
# command of the project's first library source in each configuration.
json() {
  local s="${1//\\/\\\\}"
  printf '"%s"' "${s//\"/\\\"}"
}
for build in "${configured[@]}"; do
  command="$(awk '/^  "command": / { sub(/^  "command": "/, ""); print; exit }' \
               "$build/compile_commands.json")"
  command="${command%% -o *}"
  command="${command//\\\"/\"}"
  command="${command//$repo/$tree}"
  out="$builds/${build##*/}"
  mkdir -p "$out"
  {
    echo "["
    first=1
    while IFS= read -r f; do
      ((first)) || echo ","
      first=0
      printf '{\n  "directory": %s,\n  "command": %s,\n  "file": %s\n}' "$(json "$tree")" \
        "$(json "$command -o case.o -c $tree/$f")" "$(json "$tree/$f")"
    done < <(cd "$tree" && find numerics fuzzy forecasting -name '*.cpp' | sort)
    echo
    echo "]"
  } >"$out/compile_commands.json"
done

git -C "$tree" add -A
status=0
report="$(bash "$here/check_layers.sh" "$tree" "$builds"/* 2>&1)" || status=$?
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
