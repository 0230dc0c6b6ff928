# Sourced by every tool: strict mode, a scratch folder, and the steps that they share.
set -euo pipefail
export LC_ALL=C.UTF-8
export OMP_NUM_THREADS=1  # the build already runs the tools side by side

assets=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# content_lines FILE: its lines without comments and blanks.
content_lines() {
  sed -E '/^[[:space:]]*(#|$)/d' "$1"
}

# speak SENTENCE OUT.wav: a sentence in brackets is phonemes, such as "[k s]", for sounds that no word spells.
speak() {
  if [[ $1 =~ ^\[(.*)\]$ ]]; then
    flite -voice slt --setf duration_stretch=1.8 -p "pau ${BASH_REMATCH[1]} pau" -o "$work/spoken.wav"
  else
    flite -voice slt --setf duration_stretch=1.12 -t "$1" -o "$work/spoken.wav"
  fi
  # Without the leading pause, the voice starts together with what it names.
  sox -R "$work/spoken.wav" -b 16 "$2" silence 1 0.005 0.3% pad 0.03 0 norm -3
}

# draw OUT.png [rsvg-convert options] < SVG: the SVG may show other drawings by their paths below assets/.
draw() {
  # librsvg only loads files below the SVG's own folder, so the SVG is put beside copies of them.
  if [[ ! -d $work/resources ]]; then
    (cd "$assets" && cp -r --parents resources/{Art,Backgrounds,Games,Mascots,Brenzo/Avatars} backend/props "$work")
  fi
  cat >"$work/drawing.svg"
  # It also skips a missing file in silence.
  local shown
  while read -r shown; do
    [[ -f $work/${shown//%20/ } ]] || fail "$1 shows $shown, which does not exist"
  done < <(grep -oP 'href="\K[^"#]+' "$work/drawing.svg")
  rsvg-convert "${@:2}" -o "$1" "$work/drawing.svg"
}

# encode OUT.mp4 ffmpeg-arguments...: VP9 and Opus that starts to play while it is still downloading. GStreamer's
# base and good plugins decode these; H.264 or AAC would load its libav plugin and a hundred libraries behind it,
# which stay in the app's memory after the video. Opus takes no 32 kHz.
encode() {
  ffmpeg -nostdin -loglevel error -y -filter_complex_threads 1 "${@:2}" -threads 1 \
    -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -crf 36 -b:v 0 -pix_fmt yuv420p \
    -c:a libopus -b:a 64k -ar 48000 -movflags +faststart "$1"
}
