# An hour of autoplayed 3-over matches at the real frame pace on the AddressSanitizer +
# UBSan build: no report, every delivery ends, no ball called dead, and the resident
# memory at the last match's result is within 5 % of that at the first's (the same moment
# of the cycle). ASan's quarantine of freed memory is held at 32 MB so that filling it is
# not read as growth. On a build without the
# sanitizers it says so and is skipped: run it with `ctest --test-dir build/dev -L soak`
# once `BOUNDARY_PRESET=dev scripts/test` has built that tree.
# SOAK_SECONDS shortens it for a try.
source "$(dirname "$0")/lib/common.bash"

if ! ldd "$BOUNDARY" | grep -q libasan; then
    echo "skipped: $BOUNDARY is not a sanitizer build"
    exit 77
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=32"
python3 "$SOURCE_DIR/tests/flow/lib/soak_watch.py" "$BOUNDARY" "$WORK" \
    "1,play=quick,matches=1000,overs=3" "${SOAK_SECONDS:-3660}" 5
echo ok
