#!/usr/bin/env bash
# Checks that includes run one way. A folder includes its own files and those
# of the levels below it, never a folder of its own level or of a level
# above: between the libraries (numerics <- fuzzy <- forecasting <- app, and
# only app includes wxWidgets), and between the engine's folders inside
# fuzzy/. Each include is first resolved as the compiler finds it: a quoted
# one against the including file's folder, then against the root (the
# include path), with "." and ".." taken out, so an upward include fails
# however it is spelt. Prints every include that runs the other way and
# fails on any.
#   scripts/check_layers.sh [TREE]     (TREE: a git work tree, default this one)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# The levels, lowest first; the folders of one level are separated by blanks.
libraries=(numerics fuzzy forecasting wx app)
engine=(base sets operators descriptions expressions "rules defuzzification" inference
        "files tools")

# The files an include may name: those of the tree that git does not ignore.
known="$(mktemp)"
trap 'rm -f "$known"' EXIT
git ls-files --cached --others --exclude-standard >"$known"

# check <prefix> <level>...: the includes of the files in <prefix><folder>/
# that resolve into <prefix><folder>/.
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
  # A file (or a batch of them) without an include is no fault.
  git ls-files '*.h' '*.cpp' '*.y' \
    | { grep -E "^${prefix}[^/]+/" || true; } \
    | { xargs -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' || true; } \
    | awk -v prefix="$prefix" -v spec="$spec" -v known="$known" '
        # path with its "." and empty parts dropped and each ".." taking
        # away the part before it; ".." parts above the root stay in front.
        function normal(path,    n, parts, out, k, m) {
          n = split(path, parts, "/")
          m = 0
          for (k = 1; k <= n; ++k) {
            if (parts[k] == "" || parts[k] == ".")
              continue
            if (parts[k] == ".." && m > 0 && out[m] != "..") {
              --m
              continue
            }
            out[++m] = parts[k]
          }
          path = ""
          for (k = 1; k <= m; ++k)
            path = path (k > 1 ? "/" : "") out[k]
          return path
        }
        BEGIN {
          n = split(spec, pairs, " ")
          for (k = 1; k <= n; ++k) {
            split(pairs[k], p, "=")
            rank[p[1]] = p[2]
          }
          while ((getline f < known) > 0)
            exists[f] = 1
          close(known)
        }
        {
          file = $0
          sub(/:.*/, "", file)
          from = substr(file, length(prefix) + 1)
          sub(/\/.*/, "", from)
          target = $0
          sub(/^[^#]*#[[:space:]]*include[[:space:]]*/, "", target)
          quoted = substr(target, 1, 1) == "\""
          target = substr(target, 2)
          sub(quoted ? "\".*" : ">.*", "", target)
          folder = file
          sub(/[^\/]*$/, "", folder)
          beside = normal(folder target)
          rooted = normal(target)
          # Found beside the including file first (quoted only), then from
          # the root; a file in neither is taken as spelt: beside when the
          # text starts with "." or "..".
          if (quoted && (beside in exists))
            resolved = beside
          else if (rooted in exists)
            resolved = rooted
          else if (quoted && substr(target, 1, 1) == ".")
            resolved = beside
          else
            resolved = rooted
          if (substr(resolved, 1, length(prefix)) != prefix)
            next
          to = substr(resolved, length(prefix) + 1)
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
