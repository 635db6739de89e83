#!/usr/bin/env bash
# Builds the ZIP reader's fuzz target with clang's libFuzzer (address and undefined-behaviour
# sanitizers) and runs it for a bounded time: bash tests/fuzz/run.sh [seconds, default 20].
set -euo pipefail
cd "$(dirname "$0")/../.."
secs=${1:-20}
out=build/fuzz
mkdir -p "$out/corpus"
clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I. \
  tests/fuzz/zip_fuzz.cpp updater/zip_directory.cpp updater/zip_entry.cpp updater/entry_name.cpp base/paths.cpp \
  -lz -o "$out/zip_fuzz"
node tests/fuzz/seeds.mjs "$out/corpus"
# Findings go to build/fuzz, not to the working folder.
if "$out/zip_fuzz" -max_total_time="$secs" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
     -artifact_prefix="$out/" -print_final_stats=1 "$out/corpus" >"$out/log.txt" 2>&1; then
  grep -E '^(Done|stat::)' "$out/log.txt"
else
  cat "$out/log.txt"
  exit 1
fi
