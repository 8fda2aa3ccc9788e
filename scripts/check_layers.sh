#!/usr/bin/env bash
# Checks that includes run one way. A folder includes its own files and those
# of the levels below it, never a folder of its own level or of a level
# above: between the libraries (numerics <- fuzzy <- forecasting <- app, and
# only app includes wxWidgets), and between the engine's folders inside
# fuzzy/. The includes judged are those the build reads, in each of its
# configurations: a source that a configuration compiles is preprocessed
# (-M) with its own command from that configuration's compile_commands.json,
# so with the flags, definitions and include path it is built with; every
# other file of the libraries (a source no target compiles, a grammar, and a
# header that no file of its folder reads) with the command of a source of
# its library. Every file one reads is judged by its real path, however it
# was reached. A header the compiler does not find (one made at build time)
# is judged by its name: beside the file checked when the name starts with
# ".", else from the root. The top level (app/) may include anything below
# it and is not read. Prints each file that reads a file of its own level or
# of one above, and fails on any.
#   scripts/check_layers.sh [TREE [BUILD...]]
# TREE: a git work tree, default this one. BUILD: build folders whose
# compile_commands.json are judged. By default TREE's project is configured
# (not built) in TREE/build-layers/: release (as scripts/test.sh builds),
# sanitize (as scripts/test.sh asan) and, where clang++ is there, clang (as
# scripts/fuzz.sh); a folder is configured again only when a CMake file of
# the tree is newer than its compile commands.
#   scripts/check_layers.sh --configure [TREE]
# configures them only, and prints their paths, one a line.
# PALVEX_JOBS: how many compilers run at once (default: the processors).
set -euo pipefail
shopt -s nullglob
configureOnly=0
if [[ "${1:-}" == --configure ]]; then
  configureOnly=1
  shift
fi
root="$(realpath "${1:-$(dirname "$0")/..}")"
(($# == 0)) || shift
cd "$root"
jobs="${PALVEX_JOBS:-$(nproc)}"

# The levels, lowest first; the folders of one level are separated by blanks.
libraries=(numerics fuzzy forecasting wx app)
engine=(base sets operators descriptions expressions "rules defuzzification" inference
        "files tools")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export root work

# configure <name> <cmake options...>: TREE's project in build-layers/<name>,
# unless its compile commands are newer than every CMake file of the tree.
configure() {
  local dir="$root/build-layers/$1"
  shift
  if [[ -f "$dir/compile_commands.json" \
        && -z "$(git ls-files -z -- CMakeLists.txt '*/CMakeLists.txt' '*.cmake' \
                 | xargs -r -0 -I{} find {} -newer "$dir/compile_commands.json" -print)" ]]; then
    return 0
  fi
  local log="$work/cmake-${dir##*/}.log"
  cmake -S "$root" -B "$dir" -DPALVEX_TESTS=OFF -DPALVEX_BENCH=OFF -DPALVEX_GUI=OFF "$@" \
      >"$log" 2>&1 \
    || { cat "$log" >&2; echo "check_layers.sh: could not configure $dir" >&2; return 1; }
}

builds=("$@")
if ((${#builds[@]} == 0)); then
  names=(release sanitize)
  configure release -DCMAKE_BUILD_TYPE=Release &
  pids=($!)
  configure sanitize -DCMAKE_BUILD_TYPE=Debug -DPALVEX_SANITIZE=ON &
  pids+=($!)
  if command -v clang++ >/dev/null; then
    names+=(clang)
    configure clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DPALVEX_FUZZ=ON &
    pids+=($!)
  else
    echo "layers: no clang++ here, so the Clang build (scripts/fuzz.sh) is not judged" >&2
  fi
  for pid in "${pids[@]}"; do
    wait "$pid" || exit 2
  done
  for name in "${names[@]}"; do
    builds+=("$root/build-layers/$name")
  done
fi
if ((configureOnly)); then
  printf '%s\n' "${builds[@]}"
  exit 0
fi

# The files of the libraries below the top level, named from the root.
git ls-files --cached --others --exclude-standard -- '*.[chCH]' '*.[ch]pp' '*.[ch]xx' \
    '*.[ch]++' '*.cc' '*.hh' '*.inl' '*.ipp' '*.tpp' '*.tcc' '*.y' '*.yy' \
  | { grep -E "^($(IFS='|'; echo "${libraries[*]:0:${#libraries[@]}-1}"))/" || true; } \
  | sort -u >"$work/files"
header='\.([hH]|hh|[hH]pp|hxx|h\+\+|inl|ipp|tpp|tcc)$'

# commands <build>: "directory<TAB>command<TAB>file" of each entry of the
# build's compile commands whose file is one of the libraries', the JSON
# strings unescaped (CMake writes one key a line), the file named from the
# root.
commands() {
  [[ -f "$1/compile_commands.json" ]] \
    || { echo "check_layers.sh: no compile commands in $1" >&2; exit 2; }
  awk -v root="$root/" '
    function value(line,    out, k, c) {
      sub(/^[^:]*: *"/, "", line)
      sub(/",?[[:space:]]*$/, "", line)
      out = ""
      for (k = 1; k <= length(line); ++k) {
        c = substr(line, k, 1)
        if (c == "\\") {
          c = substr(line, ++k, 1)
          if (c == "n") c = "\n"; else if (c == "t") c = "\t"
        }
        out = out c
      }
      return out
    }
    NR == FNR { want[$0]; next }
    /^  "directory":/ { dir = value($0) }
    /^  "command":/ { cmd = value($0) }
    /^  "file":/ { file = value($0) }
    /^}/ {
      if (substr(file, 1, length(root)) == root && (substr(file, length(root) + 1) in want))
        print dir "\t" cmd "\t" substr(file, length(root) + 1)
      dir = cmd = file = ""
    }' "$work/files" "$1/compile_commands.json"
}

# The jobs, "directory<TAB>command<TAB>its file<TAB>file to read": each
# build's own commands, and per build and library the command of its first
# source (or the build's first) for the files without one. templates holds
# "build<TAB>library<TAB>directory<TAB>command<TAB>its file".
: >"$work/own"
: >"$work/templates"
for b in "${builds[@]}"; do
  commands "$b" >"$work/entries"
  [[ -s "$work/entries" ]] || { echo "check_layers.sh: $b compiles no file of the libraries" >&2
                                exit 2; }
  awk -F'\t' '{ print $0 "\t" $3 }' "$work/entries" >>"$work/own"
  awk -F'\t' -v b="$b" '
    { lib = $3; sub(/\/.*/, "", lib) }
    NR == 1 { print b "\t*\t" $0 }
    !(lib in seen) { seen[lib]; print b "\t" lib "\t" $0 }' "$work/entries" >>"$work/templates"
done

# alone: the jobs that read the files on standard input with the command of
# a source of their library, in every build.
alone() {
  awk -F'\t' '
    NR == FNR {
      key = $1 "\t" $2
      t[key] = $3 "\t" $4 "\t" $5
      if (!($1 in seen)) {
        seen[$1]
        order[++n] = $1
      }
      next
    }
    {
      lib = $0; sub(/\/.*/, "", lib)
      for (k = 1; k <= n; ++k) {
        key = order[k] "\t" lib
        print ((key in t) ? t[key] : t[order[k] "\t*"]) "\t" $0
      }
    }' "$work/templates" -
}

# run_jobs <job...>: the compiler's dependency list of each job's file (the
# file first), into a file of lists per batch so that batches run side by
# side. Its command less its output, its source and its own dependency
# options; a file that is not its command's own is read as C++.
run_jobs() {
  local out job dir cmd own file a skip
  local -a args todo=("$@")
  out="$(mktemp "$work/deps.XXXXXX")"
  for job in "${todo[@]}"; do
    IFS=$'\t' read -r dir cmd own file <<<"$job"
    [[ -e "$root/$file" ]] || continue
    eval "set -- $cmd"
    args=()
    skip=0
    for a; do
      if ((skip)); then
        skip=0
        continue
      fi
      case "$a" in
        -o | -MF | -MT | -MQ) skip=1 ;;
        -c | -M | -MM | -MD | -MMD | -MG | -MP | "$root/$own" | "$own") ;;
        *) args+=("$a") ;;
      esac
    done
    if [[ "$file" == "$own" ]]; then
      args+=("$root/$file")
    else
      args+=(-x c++ "$root/$file")
    fi
    (cd "$dir" && "${args[@]}" -w -E -M -MG -MQ "@@$file") >>"$out" || return 255
  done
}
export -f run_jobs

lists() {
  xargs -r -d '\n' -n 8 -P "$jobs" bash -c 'run_jobs "$@"' run_jobs \
    || { echo "check_layers.sh: the compiler could not list the includes" >&2; exit 2; }
}

# reads: "file<TAB>path" in $work/reads for each file that a file of the
# lists reads (a link is judged by its target), the path made real, named
# from the root when it lies in the tree. Each list is made for the target
# "@@file"; the compiler names the files it found from / (Clang with the
# sanitizers also names its lists of functions left alone, which lie
# outside the tree), and a header it did not find as spelt.
reads() {
  cat /dev/null "$work"/deps.* | awk '
    { sub(/\\$/, ""); gsub(/\\ /, "\001"); gsub(/\\#/, "#"); gsub(/\$\$/, "$") }
    {
      for (k = 1; k <= NF; ++k) {
        path = $k
        gsub("\001", " ", path)
        if (substr(path, 1, 2) == "@@" && substr(path, length(path)) == ":") {
          file = substr(path, 3, length(path) - 3)
          folder = ENVIRON["root"] "/" file
          sub(/[^\/]*$/, "", folder)
          continue
        }
        if (substr(path, 1, 1) != "/")
          path = (substr(path, 1, 1) == "." ? folder : ENVIRON["root"] "/") path
        print file "\t" path
      }
    }' >"$work/pairs"
  cut -f2 "$work/pairs" | sort -u >"$work/paths"
  xargs -r -d '\n' realpath -m --relative-base="$root" -- <"$work/paths" | paste "$work/paths" - \
    | awk -F'\t' 'NR == FNR { made[$1] = $2; next } { print $1 "\t" made[$2] }' - "$work/pairs" \
    >"$work/reads"
}

# The compiled sources with their own commands, and the other files that
# are not headers with their library's; then each header that no file of
# its folder reads: one that such a file reads is judged in that file's
# list.
cut -f4 "$work/own" | sort -u >"$work/compiled"
{
  cat "$work/own"
  { grep -Ev "$header" "$work/files" || true; } | { grep -vxF -f "$work/compiled" || true; } | alone
} | lists
reads
{ grep -E "$header" "$work/files" || true; } | awk -F'\t' '
    NR == FNR { f = $1; p = $2; sub(/[^\/]*$/, "", f); sub(/[^\/]*$/, "", p) }
    NR == FNR { if (f == p) covered[$2]; next }
    !($0 in covered)' "$work/reads" - | alone | lists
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
