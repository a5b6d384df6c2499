#!/bin/bash
# The whole review as a process: a run into a fresh folder, its report, then a second run into
# the same folder.
source "$(dirname "$0")/review-lib.sh"
out=$WORK/out

review first "$WORK" ORNDOCS_REVIEW_OUTPUT="$out" -- --orndocs-review
wait
expect_run_code first 0
expect_listing "$out" "$(complete_listing)"
check_pictures "$out"
check "runtime.json holds the report of the launcher" python3 - "$out/runtime.json" <<'PY'
import json, re, sys
raw = open(sys.argv[1], "rb").read()
text = raw.decode("utf-8")
report = json.loads(text)
errors = []
def check(ok, what):
    if not ok:
        errors.append(what)

keys = ["background_animated", "background_unique_frames", "font_families", "font_missing", "font_ok",
        "frames", "news_ok", "news_snippet", "visible_texts", "window_icon"]
check(list(report) == keys, "keys in the file: %r" % list(report))
check(not raw.startswith(b"\xef\xbb\xbf") and raw.endswith(b"}\n") and b"\r" not in raw, "encoding or line ends")
check(re.search(r'^    "frames": 24,$', text, re.M) is not None, "frames not written as the integer 24")
check(re.search(r'^    "background_unique_frames": ([1-9]|1[0-9]|2[0-4]),$', text, re.M) is not None,
      "background_unique_frames not an integer from 1 to 24")
check("Bắt Đầu" in text, "Vietnamese not written as UTF-8")
check(report["font_missing"] == [] and report["font_ok"] is True,
      "font problems: %r" % report["font_missing"])
check(re.search(r'^    "font_missing": \[\n    \],$', text, re.M) is not None, "empty font_missing not over two lines")
check(report["font_families"] and all(isinstance(f, str) for f in report["font_families"]), "font_families")
check(report["window_icon"] is True, "window_icon")

texts = report["visible_texts"]
news = [t for t in texts if "Khai mở tính năng Liên Đấu" in t]
check(len(news) == 1, "news text in visible_texts: %r" % news)
if news:
    check(report["news_ok"] is True, "news_ok")
    check(report["news_snippet"] == news[0].strip()[:120], "news_snippet %r" % report["news_snippet"])
    check("\n" in news[0] and "\\n" in text, "line feeds of the news text not escaped")
# The launcher's widgets in tree order; the two status lines may be empty, and then are left out.
fixed = ["Bắt Đầu", "Chạy Lại", "×", None, "−", "Auto Train", "CỬA SỔ GAME LỚN", "CỬA SỔ GAME NHỎ",
         "Cấu Hình", "Auto PK"]
rest = list(texts)
if rest and rest[0] != "Bắt Đầu":
    rest.pop(0)
if len(rest) > 2 and rest[1] != "Chạy Lại":
    rest.pop(1)
check(len(rest) == len(fixed) and all(f is None and r in news or f == r for f, r in zip(fixed, rest)),
      "visible_texts out of order: %r" % texts)

# Last, as it needs the launcher's motion overlay.
check(report["background_animated"] is True and report["background_unique_frames"] > 1,
      "background not animated: %r unique frames" % report["background_unique_frames"])
for e in errors:
    print("runtime.json:", e, file=sys.stderr)
sys.exit(1 if errors else 0)
PY

# A second run replaces what it writes again and leaves every other file alone.
echo stale >"$out/runtime.json"
echo stale >"$out/frame-005.png"
echo kept >"$out/frame-030.png"
echo kept >"$out/notes.txt"
review second "$WORK" ORNDOCS_REVIEW_OUTPUT="$out" -- --orndocs-review
wait
expect_run_code second 0
expect_listing "$out" "$( (complete_listing; echo frame-030.png; echo notes.txt) | LC_ALL=C sort)"
check_pictures "$out"
check "second run: runtime.json replaced" \
    python3 -c 'import json,sys; assert json.load(open(sys.argv[1]))["frames"] == 24' "$out/runtime.json"
check "second run: other files untouched" test "$(cat "$out/frame-030.png") $(cat "$out/notes.txt")" = "kept kept"

finish
