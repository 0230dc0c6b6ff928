#!/usr/bin/env bash
# synthesise.sh RECIPES FOLDER: writes FOLDER/<key>.wav for every key of a recipe file.
source "$(dirname "$0")/common.sh"
recipes=$1
folder=$2

# overtone PITCH MULTIPLE: the hertz of that multiple of a note name.
overtone() {
  awk -v note="$1" -v multiple="$2" 'BEGIN {
    semitone = index("C D EF G A B", substr(note, 1, 1)) - 1 + (note ~ /#/) + 12 * substr(note, length(note))
    print 440 * 2 ^ ((semitone - 57) / 12) * multiple
  }'
}

# play_note INSTRUMENT PITCH START LENGTH OUT.wav
play_note() {
  local pitch=$2 length=$4 effects
  local decay="fade t 0 $length $length"
  case $1 in
    bell)
      effects="sine $pitch sine $(overtone "$pitch" 2) sine $(overtone "$pitch" 3) remix 1v0.7,2v0.2,3v0.06"
      effects+=" $decay $decay" ;;
    marimba) effects="sine $pitch sine $(overtone "$pitch" 4) remix 1v0.85,2v0.1 $decay $decay $decay" ;;
    wood) effects="sine $pitch sine $(overtone "$pitch" 2.7) remix 1v0.65,2v0.3 $decay $decay $decay $decay" ;;
    flute) effects="triangle $pitch gain -3 lowpass 2200 fade h 0.02 $length 0.07" ;;
    pop) effects="sine $pitch gain -1 $decay $decay" ;;
    swish) effects="pinknoise gain -3 bandpass $pitch 1q fade h 0.15 $length 0.15" ;;
    *) fail "unknown instrument $1" ;;
  esac
  # The short fade-in keeps the note from starting with a click.
  sox -R -r 44100 -n "$5" synth "$length" $effects fade t 0.003 pad "$3" 0
}

# mix OUT.wav INPUT... -- EFFECT...
mix() {
  local out=$1 inputs=()
  shift
  while [[ $1 != -- ]]; do
    inputs+=("$1")
    shift
  done
  ((${#inputs[@]} == 1)) || inputs=(-m "${inputs[@]}")
  sox -R "${inputs[@]}" -b 16 "$out" "${@:2}"
}

voice=0
while read -r key instrument loudness notes; do
  voice=$((voice + 1))
  played=()
  for note in $notes; do
    IFS=, read -r pitch start length <<<"$note"
    played+=("$work/note-${#played[@]}.wav")
    play_note "$instrument" "$pitch" "$start" "$length" "${played[-1]}"
  done
  mkdir -p "$work/keys/$key"
  mix "$work/keys/$key/$voice.wav" "${played[@]}" -- norm "$loudness"
done < <(content_lines "$recipes")

mkdir -p "$folder"
for sound in "$work"/keys/*; do
  voices=("$sound"/*.wav)
  # sox divides a mix by the number of its inputs; the voices are already as loud as they should be.
  mix "$folder/$(basename "$sound").wav" "${voices[@]}" -- vol "${#voices[@]}" pad 0 0.03
done
