#!/usr/bin/env bash
# Fuzzes the result-file and the beam-file readers with libFuzzer under ASan and UBSan (the fuzz
# preset), one after the other, each for the given seconds.
# Usage: scripts/check-fuzz.sh [seconds each, default 60] [further libFuzzer options, e.g. -runs=1000000]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_resultfile fuzz_beamfile >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seeds: a file as the program writes it, in code page 932 and as UTF-8 with a byte-order mark,
# and files laid out differently. The texts are data: printf only ever gets them as arguments.
mkdir -p "$work/resultfile/corpus" "$work/beamfile/corpus"
example='"たわみ計算結果"\r\n\r\n"初期条件"\r\n"荷重の種類","荷重kg","スパンmm","材質","縦弾性係数N/mm2","梁の断面"\r\n"片持梁集中荷重","10","1000","一般構造用鋼SS400","210000","角材"\r\n"計算結果"\r\n"断面二次モーメントmm4","梁の断面mm2","自重kg","最大全たわみmm","最大たわみ角度°"\r\n"20000","600","4.74","9.16","0.525"\r\n#2004-03-15 09:30:05#\r\n'
printf '%b' "$example" | iconv -f UTF-8 -t CP932 >"$work/resultfile/corpus/example"
{ printf '\xEF\xBB\xBF'; printf '%b' "$example"; } >"$work/resultfile/corpus/utf8"
printf '%b' "$example" | sed 's/"10"/"1""0""",x/; s/"角材"/合成石英ｶﾞﾗｽ/' | iconv -f UTF-8 -t CP932 >"$work/resultfile/corpus/quotes"
seq -s, 1 26 | tr -d '\n' >"$work/resultfile/corpus/oneline"
printf '%b' '"a"\n\n"b"\r"c",#TRUE#,,""\r\n' >"$work/resultfile/corpus/lineends"

cat >"$work/resultfile/dict" <<'DICT'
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

# Seeds: beams as a user would write them, one of each kind of support and load, and one with
# every optional field. A JIS size brings its I, so that file gives none.
cat >"$work/beamfile/corpus/simple" <<'BEAM'
{"format": "sorvek-beam", "version": 1, "length": 3000, "E": 205000, "I": 23500000,
 "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
              {"x": 3000, "vertical": "fixed", "rotation": "free"}],
 "loads": [{"type": "point", "x": 1500, "force": 1000}]}
BEAM
cat >"$work/beamfile/corpus/cantilever" <<'BEAM'
{"format": "sorvek-beam", "version": 1, "length": 2000, "E": 70000, "I": 1.2e6,
 "supports": [{"x": 2000, "vertical": "fixed", "rotation": "fixed"}],
 "loads": [{"type": "distributed", "from": 0, "to": 1500, "start": 0.5, "end": 2.5}]}
BEAM
cat >"$work/beamfile/corpus/springs" <<'BEAM'
{"format": "sorvek-beam", "version": 1, "length": 5500, "E": 205000, "I": 23500000,
 "supports": [{"x": 0, "vertical": "fixed", "rotation": 3e9},
              {"x": 4000, "vertical": 800, "rotation": "free"},
              {"x": 5500, "vertical": 120, "rotation": 1e7}],
 "loads": [{"type": "point", "x": 5500, "force": 8000},
           {"type": "moment", "x": 2000, "moment": -1500000},
           {"type": "distributed", "from": 0, "to": 4000, "start": 2, "end": 2}]}
BEAM
cat >"$work/beamfile/corpus/checked" <<'BEAM'
{"format": "sorvek-beam", "version": 1, "length": 6000, "E": 205000,
 "title": "二階床梁 B-1", "section": {"designation": "H-200×100×5.5×8", "axis": "strong"},
 "Z": 181000, "material": "一般構造用鋼SS400", "strength": 235, "limitRatio": 300,
 "supports": [{"x": 0, "vertical": "fixed", "rotation": "fixed"},
              {"x": 6000, "vertical": "fixed", "rotation": "free"}],
 "loads": [{"type": "distributed", "from": 0, "to": 6000, "start": 3, "end": 3},
           {"type": "point", "x": 2000, "force": 5000}],
 "check": {"term": "short", "F": 235, "lb": 3000, "lb_top": 2000, "lb_bottom": 6000, "C": 1.75,
           "limit": 250, "depth": 200, "flangeArea": 800, "teeRadius": 26, "thickness": 8,
           "restrained": false, "flangeBraced": true, "momentGradient": true},
 "titleBlock": {"subject": "倉庫棟", "memberMark": "B-1", "use": "床梁", "designer": "山田",
                "checker": "佐藤", "approver": "鈴木", "date": "2024-05-01"}}
BEAM
cat >"$work/beamfile/corpus/cases" <<'BEAM'
{"format": "sorvek-beam", "version": 1, "length": 12000, "E": 205000,
 "section": "H-400×200×8×13", "material": "一般構造用鋼SS400", "check": {"lb": 2000},
 "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
              {"x": 6000, "vertical": "fixed", "rotation": "free"},
              {"x": 12000, "vertical": "fixed", "rotation": "free"}],
 "cases": [{"name": "G", "kind": "dead"}, {"name": "P", "kind": "live"},
           {"name": "S", "kind": "snow", "title": "積雪荷重"}, {"name": "W", "kind": "wind"}],
 "region": "heavySnow", "pattern": true,
 "combinations": [{"name": "長期", "term": "long", "factors": {"G": 1, "P": 1}},
                  {"name": "短期（吹上げ）", "term": "short", "factors": {"G": 1, "W": -1}}],
 "loads": [{"type": "distributed", "from": 0, "to": 12000, "start": 10, "end": 10},
           {"type": "area", "case": "P", "from": 0, "to": 6000, "width": 3000,
            "use": "事務室", "member": "floor", "distribution": "trapezoid", "rise": 1500},
           {"type": "area", "case": "S", "from": 0, "to": 12000, "width": 3000,
            "snow": {"depth_cm": 100, "density": 30, "slope_deg": 30}},
           {"type": "area", "case": "W", "from": 6000, "to": 12000, "width": 2000, "pressure": 800},
           {"type": "point", "case": "P", "x": 9000, "force": 5000}]}
BEAM
# the file's keys and words with their quotes, JSON's marks, the numbers at the ends of a double's
# range, the signs of JIS designations (× □ ○ in UTF-8) and an escaped lone surrogate
cat >"$work/beamfile/dict" <<'DICT'
"\"format\""
"\"sorvek-beam\""
"\"version\""
"\"length\""
"\"E\""
"\"I\""
"\"supports\""
"\"x\""
"\"vertical\""
"\"rotation\""
"\"fixed\""
"\"free\""
"\"loads\""
"\"type\""
"\"point\""
"\"moment\""
"\"distributed\""
"\"force\""
"\"from\""
"\"to\""
"\"start\""
"\"end\""
"\"title\""
"\"section\""
"\"designation\""
"\"axis\""
"\"strong\""
"\"weak\""
"\"Z\""
"\"material\""
"\"strength\""
"\"limitRatio\""
"\"check\""
"\"term\""
"\"long\""
"\"short\""
"\"F\""
"\"lb\""
"\"lb_top\""
"\"lb_bottom\""
"\"C\""
"\"limit\""
"\"depth\""
"\"flangeArea\""
"\"teeRadius\""
"\"thickness\""
"\"restrained\""
"\"flangeBraced\""
"\"momentGradient\""
"\"titleBlock\""
"\"subject\""
"\"memberMark\""
"\"use\""
"\"designer\""
"\"checker\""
"\"approver\""
"\"date\""
"\"case\""
"\"cases\""
"\"name\""
"\"kind\""
"\"dead\""
"\"live\""
"\"snow\""
"\"wind\""
"\"seismic\""
"\"other\""
"\"region\""
"\"general\""
"\"heavySnow\""
"\"combinations\""
"\"factors\""
"\"pattern\""
"\"area\""
"\"width\""
"\"pressure\""
"\"member\""
"\"floor\""
"\"girder\""
"\"depth_cm\""
"\"density\""
"\"slope_deg\""
"\"distribution\""
"\"uniform\""
"\"trapezoid\""
"\"rise\""
"{"
"}"
"["
"]"
":"
","
"true"
"false"
"null"
"-"
"e"
"e308"
"e-308"
"e-320"
"1.7976931348623157e308"
"5e-324"
"H-"
"[-"
"L-"
"C-"
"\xc3\x97"
"\xe2\x96\xa1-"
"\xe2\x97\x8b-"
"\\ud800"
DICT

# libFuzzer reports every new input it finds: keep that in a log, and show it whole only on
# failure, when the input that failed is kept in build/fuzz.
for reader in resultfile beamfile; do
    if ! "build/fuzz/tests/io/fuzz_$reader" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/$reader-" -dict="$work/$reader/dict" \
        "$@" "$work/$reader/corpus" >"$work/$reader/fuzz.log" 2>&1; then
        cat "$work/$reader/fuzz.log"
        exit 1
    fi
    echo "$reader:"
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/$reader/fuzz.log"
done
