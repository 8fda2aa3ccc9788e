#!/usr/bin/env bash
# Checks that includes run one way. A folder includes its own files and those
# of the levels below it, never a folder of its own level or of a level
# above: between the libraries (numerics <- fuzzy <- forecasting <- app, and
# only app includes wxWidgets), and between the engine's folders inside
# fuzzy/. Prints every include that runs the other way and fails on any.
#   scripts/check_layers.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# The levels, lowest first; the folders of one level are separated by blanks.
libraries=(numerics fuzzy forecasting wx app)
engine=(base sets operators descriptions expressions "rules defuzzification" inference
        "files tools")

# check <prefix> <level>...: the includes of the files in <prefix><folder>/
# that name <prefix><folder>/.
check() {
  local prefix="$1"
  shift
  local spec="" i=0 level folder
  for level in "$@"; do
    for folder in $level; do
      spec+="$folder=$i "
    done
    i=$((i + 1))
  done
  git ls-files '*.h' '*.cpp' '*.y' \
    | grep -E "^${prefix}[^/]+/" \
    | xargs -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
    | awk -v prefix="$prefix" -v spec="$spec" '
        BEGIN {
          n = split(spec, pairs, " ")
          for (k = 1; k <= n; ++k) {
            split(pairs[k], p, "=")
            rank[p[1]] = p[2]
          }
        }
        {
          file = $0
          sub(/:.*/, "", file)
          from = substr(file, length(prefix) + 1)
          sub(/\/.*/, "", from)
          target = $0
          sub(/^[^#]*#[[:space:]]*include[[:space:]]*[<"]/, "", target)
          if (substr(target, 1, length(prefix)) != prefix)
            next
          to = substr(target, length(prefix) + 1)
          if (to !~ /\//)
            next
          sub(/\/.*/, "", to)
          if (!(from in rank) || !(to in rank) || from == to)
            next
          if (rank[to] >= rank[from]) {
            line = $0
            sub(/^[^:]*:[^:]*:/, "", line)
            split($0, loc, ":")
            printf "%s:%s: %s/ includes %s/: %s\n", loc[1], loc[2], from, to, line
            bad = 1
          }
        }
        END { exit bad }'
}

status=0
check "" "${libraries[@]}" || status=1
check fuzzy/ "${engine[@]}" || status=1
if ((status != 0)); then
  echo "includes that run against the layers (lowest first):" >&2
  echo "  libraries: ${libraries[*]}" >&2
  printf '  fuzzy/:' >&2
  printf ' [%s]' "${engine[@]}" >&2
  echo >&2
  exit 1
fi
echo "layers: every include runs down"
