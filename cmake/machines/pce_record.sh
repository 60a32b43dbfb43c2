#!/bin/sh
# pce_record.sh MEDNAFEN HUCARD RECORDING FRAMES SECONDS: runs HUCARD under
# mednafen, headless and unthrottled, recording its screen raw to RECORDING,
# until FRAMES frames are in it, then stops it. mednafen has no stop of its
# own: the raw recording grows by one 1024 x 232 x 3-byte frame after a
# 48-byte header, so its size counts the frames. Run with HOME set to a
# folder of the caller's own, where mednafen keeps its settings. Stopped,
# and failing, after SECONDS; mednafen is ended however this ends.
set -u
mednafen=$1 hucard=$2 recording=$3 frames=$4 seconds=$5
wanted=$((48 + frames * 1024 * 232 * 3))
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$mednafen" -force_module pce -sound 0 \
  -nothrottle 1 -video.frameskip 0 -qtrecord "$recording" -qtrecord.vcodec raw \
  -qtrecord.w_double_threshold 0 -qtrecord.h_double_threshold 0 "$hucard" \
  >"$recording.log" 2>&1 </dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
size() { if [ -f "$recording" ]; then stat -c %s "$recording"; else echo 0; fi; }
tries=$((seconds * 10))
while [ "$(size)" -lt "$wanted" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$hucard: mednafen stopped after $(size) bytes of recording:" >&2
    cat "$recording.log" >&2
    exit 1
  fi
  tries=$((tries - 1))
  if [ "$tries" -le 0 ]; then
    echo "$hucard: no $frames frames recorded in $seconds s" >&2
    exit 1
  fi
  sleep 0.1
done
# SIGTERM lets mednafen finish the file.
kill "$pid"
wait "$pid"
trap - EXIT
exit 0
