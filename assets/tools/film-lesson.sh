#!/usr/bin/env bash
# film-lesson.sh SCRIPT FILES ENTRY.json: films a lesson into FILES/videos/<name>-<chunk>.mp4, draws its thumbnail
# into FILES/pictures/, and describes it in ENTRY.json. README.md explains the scripts.
source "$(dirname "$0")/common.sh"
script=$1
files=$2
entry=$3
name=$(basename "$script" .txt)
frame_rate=12
pause_after_sentence=0.55
# The part of each background that a film shows, as the width that the background is drawn at and the film's left and
# top edges on it, in pixels: the ground is in view, and the film's edges cut none of the clouds, balloons, trees or
# stars. Night's reach further up and down than a film as wide as the drawing shows, so it is drawn a little wider.
# Look at the films again when a background changes.
declare -A framings=([meadow]="960 0 416" [night]="974 5 434" [sky]="960 0 362" [sunset]="960 0 405")

calculate() {
  awk "BEGIN { print $1 }"
}

# words X Y SIZE COLOUR TEXT
words() {
  local text=${5//&/\&amp;}
  echo "<text x='$1' y='$2' font-family='Andika' font-weight='bold' font-size='$3' fill='$4'"
  echo "  text-anchor='middle'>${text//</\&lt;}</text>"
}

# row THINGS MIDDLE_X MIDDLE_Y WIDTH LARGEST: props side by side; what is no prop is written, and "_" keeps a place.
row() {
  local things thing
  read -ra things <<<"$1"
  local size=$(($4 / ${#things[@]} < $5 ? $4 / ${#things[@]} : $5))
  local x=$(($2 - size * ${#things[@]} / 2))
  for thing in "${things[@]}"; do
    if [[ -f $assets/backend/props/$thing.svg ]]; then
      echo "<image href=\"backend/props/$thing.svg\" x='$x' y='$(($3 - size / 2))' width='$size' height='$size'/>"
    elif [[ $thing != _ ]]; then
      words $((x + size / 2)) $(($3 + size * 3 / 10)) $((size * 9 / 10)) '#7B54D6' "$thing"
    fi
    x=$((x + size))
  done
}

# board LEFT WIDTH: opens an SVG of the lesson's background with the white board on it.
board() {
  echo "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 960 540'>"
  echo "<image href=\"background.png\" width='960' height='540'/>"
  echo "<rect x='$1' y='66' width='$2' height='420' rx='44' fill='#DDD3EC'/>"
  echo "<rect x='$1' y='54' width='$2' height='420' rx='44' fill='#FFFFFF'/>"
}

start_chunk() {
  scenes=0
  length=0
  talking=0
  voices=()
  : >"$work/scenes.txt"
}

# add_scene THINGS CAPTION SENTENCE
add_scene() {
  local scene=$work/scene-$scenes spoken
  draw "$scene.png" <<<"$(board 220 700; row "$1" 570 220 640 230; words 570 424 72 '#3B2A52' "$2")</svg>"
  speak "$3" "$work/sentence.wav"
  sox "$work/sentence.wav" "$scene.wav" pad 0 "$pause_after_sentence"
  spoken=$(soxi -D "$work/sentence.wav")
  printf "file '%s'\nduration %s\n" "$scene.png" "$(soxi -D "$scene.wav")" >>"$work/scenes.txt"
  talking+="+between(t,$length,$length+$spoken-0.15)"
  length=$(calculate "$length + $spoken + $pause_after_sentence")
  voices+=("$scene.wav")
  scenes=$((scenes + 1))
}

finish_chunk() {
  local place="x=-24:y='244+4*sin(2*PI*t*2/$length)'"
  local beak_open="($talking)*lt(mod(t,0.27),0.14)"
  sox "${voices[@]}" "$work/voice.wav"
  encode "$files/videos/$name-$chunks.mp4" -f concat -safe 0 -i "$work/scenes.txt" \
    -i "$work/owl-pointing.png" -i "$work/owl-talking.png" -i "$work/voice.wav" -filter_complex "
      [0]format=yuv420p,tpad=stop_mode=clone:stop_duration=$length,fps=$frame_rate[board];
      [board][1]overlay=$place:enable='not($beak_open)'[quiet];
      [quiet][2]overlay=$place:enable='$beak_open'" -t "$length"
  seconds=$(calculate "$seconds + $length")
  chunks=$((chunks + 1))
  start_chunk
}

for pose in owl-pointing owl-talking; do
  draw "$work/$pose.png" -w 290 <"$assets/backend/props/$pose.svg"
done
chunks=0
seconds=0
start_chunk
while IFS='|' read -r first second third; do
  case $first in
    title) title=$second ;;
    background)
      [[ -v framings[$second] ]] || fail "$script: the background $second has no framing"
      read -r width left top <<<"${framings[$second]}"
      ((left + 960 <= width && top + 540 <= width)) || fail "the framing of $second reaches past its background"
      draw "$work/background.png" -w "$width" --page-width 960 --page-height 540 --left=-"$left" --top=-"$top" \
        <"$assets/resources/Backgrounds/$second.svg" ;;
    thumbnail)
      draw "$files/pictures/lesson-$name.png" -w 640 <<<"$(board 90 780; row "$second" 480 264 720 300)</svg>" ;;
    ---) finish_chunk ;;
    *) add_scene "$first" "$second" "$third" ;;
  esac
done < <(content_lines "$script")
finish_chunk

printf '{"name": "%s", "title": "%s", "chunks": %d, "seconds": %.0f}\n' \
  "$name" "${title//\"/\\\"}" "$chunks" "$seconds" >"$entry"
