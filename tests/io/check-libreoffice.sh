#!/usr/bin/env bash
# Hands a saved result file to LibreOffice Calc, opened as Shift_JIS, has it write the sheet back
# as UTF-8 CSV, and checks that every cell reads as the program wrote it.
# Usage: tests/io/check-libreoffice.sh BUILD_DIR   (BUILD_DIR holds tools/resultfile_write_sample)
set -euo pipefail
build=${1:?usage: check-libreoffice.sh BUILD_DIR}
writer="$build/tools/resultfile_write_sample"
command -v soffice >/dev/null || { echo "soffice not found (Debian: libreoffice-calc)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/in" "$work/out"
export LC_ALL=C.UTF-8

"$writer" "$work/in/beam1.csv" >"$work/expected.json"
# 60 and 76 are LibreOffice's own numbers for Shift_JIS and UTF-8; a private profile keeps the
# run apart from any user's settings.
soffice --headless -env:UserInstallation="file://$work/profile" \
    --infilter="Text - txt - csv (StarCalc):44,34,60,1" \
    --convert-to "csv:Text - txt - csv (StarCalc):44,34,76,1" \
    --outdir "$work/out" "$work/in/beam1.csv" >"$work/soffice.log" 2>&1 \
    || { cat "$work/soffice.log" >&2; exit 1; }

python3 - "$work/expected.json" "$work/out/beam1.csv" <<'PY'
import csv, json, sys

expected = json.load(open(sys.argv[1], encoding="utf-8"))
with open(sys.argv[2], encoding="utf-8", newline="") as f:
    # The sheet is exported as a rectangle: drop the empty cells that pad the shorter rows.
    actual = [row[: max((i + 1 for i, c in enumerate(row) if c), default=0)]
              for row in csv.reader(f)]
if actual != expected:
    print("cells differ:", file=sys.stderr)
    for n, (e, a) in enumerate(zip(expected + [None] * len(actual), actual + [None] * len(expected)), 1):
        if e != a and (e is not None or a is not None):
            print(f"  row {n}: wrote {e!r}, spreadsheet shows {a!r}", file=sys.stderr)
    sys.exit(1)
print(f"LibreOffice Calc reads all {sum(map(len, expected))} cells as written")
PY
