#!/usr/bin/env bash
# bundle-voices.sh SENTENCES OUT.bundle: speaks every "clip name|sentence" line into one voice-over bundle.
source "$(dirname "$0")/common.sh"
sentences=$1
bundle=$2

{
  echo "BRENZO-VOICES 1"
  while IFS='|' read -r name sentence; do
    [[ -n $sentence ]] || fail "$sentences: \"$name\" has no sentence"
    speak "$sentence" "$work/clip.wav"
    echo "$(wc -c <"$work/clip.wav") $name"
    cat "$work/clip.wav"
  done < <(content_lines "$sentences")
} >"$work/bundle"
mv "$work/bundle" "$bundle"
