#!/usr/bin/env bash
# Checks that includes run one way. A folder includes its own files and those
# of the levels below it, never a folder of its own level or of a level
# above: between the libraries (numerics <- fuzzy <- forecasting <- app, and
# only app includes wxWidgets), and between the engine's folders inside
# fuzzy/. The includes are the compiler's own: the sources of the libraries,
# and the headers that no source of their folder reads, are preprocessed one
# by one with the build's include path (-M), and every file one reads is
# judged by its real path, however it was reached. A header the compiler
# does not find (one made at build time, or wxWidgets, whose path is not
# given) is judged by its name: beside the file checked when the name starts
# with ".", else from the root. Prints each file that reads a file of its own
# level or of one above, and fails on any.
#   scripts/check_layers.sh [TREE]     (TREE: a git work tree, default this one)
set -euo pipefail
shopt -s nullglob
root="$(realpath "${1:-$(dirname "$0")/..}")"
cd "$root"

# The levels, lowest first; the folders of one level are separated by blanks.
libraries=(numerics fuzzy forecasting wx app)
engine=(base sets operators descriptions expressions "rules defuzzification" inference
        "files tools")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export root work

# lists: the compiler's dependency lists of the files named on standard input
# that are there, a file of lists per batch so that batches run side by side.
lists() {
  xargs -r -d '\n' -n 8 -P "$(nproc)" bash -c '
      for f; do [[ ! -e $f ]] || set -- "$@" -x c++ "$root/$f"; shift; done
      (($# == 0)) || g++ -std=c++17 -w -E -M -MG -MT @@ -I"$root" "$@" \
        >"$(mktemp "$work/deps.XXXXXX")"' lists \
    || { echo "check_layers.sh: the compiler could not list the includes" >&2; exit 2; }
}

# reads: "file<TAB>path" in $work/reads for each file that a file of the
# lists reads, itself first (a link is judged by its target), the path made
# real, named from the root when it lies in the tree. The compiler names the
# files it found from /, and a header it did not find as spelt.
reads() {
  cat /dev/null "$work"/deps.* | awk '
    { sub(/\\$/, ""); gsub(/\\ /, "\001"); gsub(/\\#/, "#"); gsub(/\$\$/, "$") }
    {
      for (k = 1; k <= NF; ++k) {
        path = $k
        gsub("\001", " ", path)
        if (path == "@@:") {
          file = ""
        } else {
          if (file == "") {
            file = substr(path, length(ENVIRON["root"]) + 2)
            folder = path
            sub(/[^\/]*$/, "", folder)
          }
          if (substr(path, 1, 1) != "/")
            path = (substr(path, 1, 1) == "." ? folder : ENVIRON["root"] "/") path
          print file "\t" path
        }
      }
    }' >"$work/pairs"
  cut -f2 "$work/pairs" | sort -u >"$work/paths"
  xargs -r -d '\n' realpath -m --relative-base="$root" -- <"$work/paths" | paste "$work/paths" - \
    | awk -F'\t' 'NR == FNR { made[$1] = $2; next } { print $1 "\t" made[$2] }' - "$work/pairs" \
    >"$work/reads"
}

# The sources of the libraries first, then each header that no source of its
# folder reads: one that a source reads is judged in that source's list.
git ls-files --cached --others --exclude-standard -- '*.[chCH]' '*.[ch]pp' '*.[ch]xx' \
    '*.[ch]++' '*.cc' '*.hh' '*.inl' '*.ipp' '*.tpp' '*.tcc' '*.y' '*.yy' \
  | { grep -E "^($(IFS='|'; echo "${libraries[*]}"))/" || true; } | sort -u >"$work/files"
header='\.([hH]|hh|[hH]pp|hxx|h\+\+|inl|ipp|tpp|tcc)$'
{ grep -Ev "$header" "$work/files" || true; } | lists
reads
{ grep -E "$header" "$work/files" || true; } | awk -F'\t' '
    NR == FNR { f = $1; p = $2; sub(/[^\/]*$/, "", f); sub(/[^\/]*$/, "", p) }
    NR == FNR { if (f == p) covered[$2]; next }
    !($0 in covered)' "$work/reads" - | lists
reads

# The rank of each folder: its level's number (the levels joined by commas).
awk -F'\t' -v libs="$(IFS=,; echo "${libraries[*]}")" -v engine="$(IFS=,; echo "${engine[*]}")" '
    function levels(spec, rank,    n, level, k, m, folders, j) {
      n = split(spec, level, ",")
      for (k = 1; k <= n; ++k)
        for (j = split(level[k], folders, " "); j > 0; --j)
          rank[folders[j]] = k
    }
    # the folder right below prefix that path lies in, "" when none
    function below(prefix, path) {
      if (substr(path, 1, length(prefix)) != prefix)
        return ""
      path = substr(path, length(prefix) + 1)
      return sub(/\/.*/, "", path) ? path : ""
    }
    # said once for each wrong folder a file reads, with the first file read
    function judge(from, to, rank) {
      if ((from in rank) && (to in rank) && from != to && rank[to] >= rank[from] \
          && !said[$1, from, to]++)
        printf "%s: %s/ includes %s/: %s\n", $1, from, to, $2
    }
    BEGIN { levels(libs, lib); levels(engine, eng) }
    {
      # outside the tree, wxWidgets is any file below a wx/ folder
      to = substr($2, 1, 1) == "/" ? ($2 ~ /\/wx\// ? "wx" : "") : below("", $2)
      judge(below("", $1), to, lib)
      judge(below("fuzzy/", $1), below("fuzzy/", $2), eng)
    }' "$work/reads" | sort -u >"$work/report"
if [[ -s "$work/report" ]]; then
  cat "$work/report"
  printf 'includes that run against the layers (lowest first):\n  libraries: %s\n  fuzzy/:%s\n' \
    "${libraries[*]}" "$(printf ' [%s]' "${engine[@]}")" >&2
  exit 1
fi
echo "layers: every include runs down"
