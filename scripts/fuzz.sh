#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build/fuzz) and runs each one for a while.
# Usage: scripts/fuzz.sh [seconds per target, default 15] [targets at once, default 2]
#   scripts/fuzz.sh 600 4    the longer run by hand
# A target that finds a crash, a hang or a sanitizer report leaves the input in
# build/fuzz/hallazgos/<target>/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos=${1:-15}
a_la_vez=${2:-2}

export CC=clang-14 CXX=clang++-14
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi
# Line tables are all a report needs for its files and lines; a unity build and lld keep it short.
cmake -S . -B build/fuzz -G Ninja -DDOCS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
cmake --build build/fuzz -j "$a_la_vez"

objetivos=$(find build/fuzz/tests/fuzz -maxdepth 1 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort)
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

correr() {
  local objetivo=$1 nombre=${1#fuzz_}
  local corpus="$trabajo/$nombre" hallazgos="build/fuzz/hallazgos/$nombre"
  mkdir -p "$corpus" "$hallazgos"
  cp tests/fuzz/semillas/"$nombre"/* "$corpus"/
  if ./build/fuzz/tests/fuzz/"$objetivo" "$corpus" -max_total_time="$segundos" -timeout=10 \
       -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="$hallazgos/" \
       >"$trabajo/$nombre.log" 2>&1; then
    echo "$objetivo: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$trabajo/$nombre.log" \
      | grep -o '[0-9]*$') inputs, nothing found"
  else
    echo "$objetivo: FOUND A FAULT (input in $hallazgos/)"
    tail -n 40 "$trabajo/$nombre.log"
    return 1
  fi
}
export -f correr
export segundos trabajo

echo "$objetivos" | xargs -P "$a_la_vez" -I{} bash -c 'correr {}'
