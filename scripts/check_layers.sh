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
# its library. The first configuration reads every file; a later one only
# those that may read other files there: where it searches other folders,
# or where a file read in the first is not plain (a directive other than an
# include of a written name, a pragma, a define or an undef: a conditional,
# a computed include, or a line that might begin one). Every file one reads
# is judged by its real path, however it was reached. A header the compiler
# does not find (one made at build time) is judged by its name: beside the
# file checked when the name starts with ".", else from the root. The top
# level (app/) may include anything below it and is not read. Prints each
# file that reads a file of its own level or of one above, and fails on any.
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

# The jobs, "build<TAB>directory<TAB>command<TAB>its file<TAB>file to read"
# (build: its number, from 1): each build's own commands, and per build and
# library the command of its first source (or the build's first) for the
# files without one. templates holds "build<TAB>library<TAB>directory<TAB>
# command<TAB>its file".
: >"$work/own"
: >"$work/templates"
k=0
for b in "${builds[@]}"; do
  k=$((k + 1))
  commands "$b" >"$work/entries"
  [[ -s "$work/entries" ]] || { echo "check_layers.sh: $b compiles no file of the libraries" >&2
                                exit 2; }
  awk -F'\t' -v k="$k" '{ print k "\t" $0 "\t" $3 }' "$work/entries" >>"$work/own"
  awk -F'\t' -v k="$k" '
    { lib = $3; sub(/\/.*/, "", lib) }
    NR == 1 { print k "\t*\t" $0 }
    !(lib in seen) { seen[lib]; print k "\t" lib "\t" $0 }' "$work/entries" >>"$work/templates"
done

# alone: the jobs that read the files on standard input with the command of
# a source of their library, in every build.
alone() {
  awk -F'\t' -v builds="$k" '
    NR == FNR { t[$1 "\t" $2] = $3 "\t" $4 "\t" $5; next }
    {
      lib = $0
      sub(/\/.*/, "", lib)
      for (b = 1; b <= builds; ++b) {
        key = b "\t" lib
        print b "\t" ((key in t) ? t[key] : t[b "\t*"]) "\t" $0
      }
    }' "$work/templates" -
}

# run_jobs <job...>: the compiler's dependency list of each job's file,
# into a file of lists per batch so that batches run side by side. Its
# command less its output, its source and its own dependency options; a
# file that is not its command's own is read as C++.
run_jobs() {
  local out job build dir cmd own file a skip
  local -a args todo=("$@")
  out="$(mktemp "$work/deps.XXXXXX")"
  for job in "${todo[@]}"; do
    IFS=$'\t' read -r build dir cmd own file <<<"$job"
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

# plain: the files of the tree that the first build's lists read and whose
# every directive is an include of a quoted or bracketed name, a pragma, a
# define or an undef (no conditional, no computed include). Read through
# such files only, a file reads the same files in every build that searches
# the same folders; any line that might begin another directive (after a
# comment, as a digraph) makes a file not plain.
plain() {
  cut -f2 "$work/reads" | sort -u | awk '!/^\//' | while IFS= read -r f; do
    if [[ -f "$root/$f" ]]; then
      printf '%s\n' "$f"
    fi
  done | (cd "$root" && xargs -r -d '\n' awk '
    FNR == 1 {
      if (NR > 1 && ok)
        print name
      name = FILENAME
      ok = 1
    }
    /\*\/[[:space:]]*(#|%:)/ { ok = 0 }
    /^([[:space:]]|\/\*([^*]|\*+[^*\/])*\*+\/)*(#|%:|\?\?=)/ {
      if ($0 !~ /^[[:space:]]*#[[:space:]]*(include[[:space:]]*("[^"]*"|<[^>]*>)|pragma([[:space:]]|$)|define[[:space:]]|undef[[:space:]])/)
        ok = 0
    }
    END {
      if (NR > 0 && ok)
        print name
    }') >"$work/plain"
}

# again: of the jobs on standard input, those of builds after the first
# that may read other files than the first build's job of the same file: a
# job with no such job, with other folders to search, or whose file read,
# in the first build, a file that is not plain.
again() {
  awk -F'\t' '
    # the options that choose the folders searched, a relative folder
    # named from the one the command runs in
    function folders(dir, cmd,    n, w, k, out, take, v) {
      n = split(cmd, w, /[[:space:]]+/)
      out = ""
      for (k = 1; k <= n; ++k) {
        v = w[k]
        if (take) {
          out = out " " (v ~ /^\// ? v : dir "/" v)
          take = 0
        } else if (v ~ /^-(I|isystem|iquote|idirafter|include|imacros|isysroot|-sysroot|iprefix|iwithprefix|iwithprefixbefore)$/) {
          out = out " " v
          take = 1
        } else if (v ~ /^-(I|iquote)/) {
          out = out " " substr(v, 1, 2) (substr(v, 3) ~ /^\// ? "" : dir "/") substr(v, 3)
        } else if (v ~ /^-(isystem|idirafter|include|imacros|isysroot|-sysroot|nostdinc|stdlib|iprefix|iwithprefix)/) {
          out = out " " v
        }
      }
      return out
    }
    FILENAME == ARGV[1] { plain[$0]; next }
    FILENAME == ARGV[2] { if (!($2 in plain) && $2 !~ /^\//) mixed[$1]; next }
    FILENAME == ARGV[3] { if ($1 == 1) first[$5] = folders($2, $3); next }
    $1 > 1 && (!($5 in first) || first[$5] != folders($2, $3) || ($5 in mixed))' \
    "$work/plain" "$work/reads" "$work/jobs" -
}

# The compiled sources with their own commands, and the other files that
# are not headers with their library's; then each header that no file of
# its folder reads (one that such a file reads is judged in that file's
# list). Each time the first build's jobs, then those of the others that
# may read other files.
cut -f5 "$work/own" | sort -u >"$work/compiled"
{
  cat "$work/own"
  { grep -Ev "$header" "$work/files" || true; } | { grep -vxF -f "$work/compiled" || true; } | alone
} >"$work/jobs"
phase() {
  awk -F'\t' '$1 == 1' "$work/jobs" | lists
  reads
  plain
  again <"$work/jobs" | lists
  reads
}
phase
{ grep -E "$header" "$work/files" || true; } | awk -F'\t' '
    NR == FNR { f = $1; p = $2; sub(/[^\/]*$/, "", f); sub(/[^\/]*$/, "", p) }
    NR == FNR { if (f == p) covered[$2]; next }
    !($0 in covered)' "$work/reads" - | alone >"$work/jobs"
phase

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
