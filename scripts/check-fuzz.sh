#!/usr/bin/env bash
# Fuzzes the result-file reader with libFuzzer under ASan and UBSan (the fuzz preset).
# Usage: scripts/check-fuzz.sh [seconds, default 60] [further libFuzzer options, e.g. -runs=1000000]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null
fuzzer=build/fuzz/tests/io/fuzz_resultfile

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seeds: a file as the program writes it, in code page 932 and as UTF-8 with a byte-order mark,
# and files laid out differently. The texts are data: printf only ever gets them as arguments.
mkdir "$work/corpus"
example='"たわみ計算結果"\r\n\r\n"初期条件"\r\n"荷重の種類","荷重kg","スパンmm","材質","縦弾性係数N/mm2","梁の断面"\r\n"片持梁集中荷重","10","1000","一般構造用鋼SS400","210000","角材"\r\n"計算結果"\r\n"断面二次モーメントmm4","梁の断面mm2","自重kg","最大全たわみmm","最大たわみ角度°"\r\n"20000","600","4.74","9.16","0.525"\r\n#2004-03-15 09:30:05#\r\n'
printf '%b' "$example" | iconv -f UTF-8 -t CP932 >"$work/corpus/example"
{ printf '\xEF\xBB\xBF'; printf '%b' "$example"; } >"$work/corpus/utf8"
printf '%b' "$example" | sed 's/"10"/"1""0""",x/; s/"角材"/合成石英ｶﾞﾗｽ/' | iconv -f UTF-8 -t CP932 >"$work/corpus/quotes"
seq -s, 1 26 | tr -d '\n' >"$work/corpus/oneline"
printf '%b' '"a"\n\n"b"\r"c",#TRUE#,,""\r\n' >"$work/corpus/lineends"

cat >"$work/dict" <<'DICT'
"\x22"
"\x22\x22"
","
"\x0d\x0a"
"\x0a"
"\x0d"
"\xef\xbb\xbf"
"#"
"\x82\xa0"
DICT

# libFuzzer reports every new input it finds: keep that in a log, and show it whole only on failure.
if ! "$fuzzer" -max_total_time="$seconds" \
    -max_len=8192 -timeout=10 -print_final_stats=1 -dict="$work/dict" "$@" "$work/corpus" \
    >"$work/fuzz.log" 2>&1; then
    cat "$work/fuzz.log"
    exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/fuzz.log"
