#!/usr/bin/env bash
# film-splash.sh WIDTH HEIGHT OUT.mp4: the logo bounces in and the mascots pop up, to the jingle.
source "$(dirname "$0")/common.sh"
width=$1
height=$2
video=$3
seconds=2.5
long_side=$((width > height ? width : height))
short_side=$((width > height ? height : width))
mascot_size=$((short_side * 2 / 5))

draw "$work/meadow.png" -w "$long_side" <"$assets/resources/Backgrounds/meadow.svg"
draw "$work/logo.png" -w $((short_side * 9 / 10)) <"$assets/resources/Art/logo.svg"
for mascot in fox owl dino; do
  draw "$work/$mascot.png" -w "$mascot_size" <"$assets/backend/props/$mascot-cheering.svg"
done
"$assets/tools/synthesise.sh" "$assets/backend/splash/jingle.txt" "$work"

# pop_up PLACE START: an overlay that springs up from below the picture at START, PLACE steps right of the middle.
pop_up() {
  local since="max(t-$2,0)"
  echo "overlay=x='(W-w)/2+$1*w*0.76':y='H*0.9-h+(h+H*0.1)*exp(-7*$since)*cos(9*$since)'"
}

encode "$video" -i "$work/meadow.png" -i "$work/logo.png" \
  -i "$work/fox.png" -i "$work/owl.png" -i "$work/dino.png" -i "$work/jingle.wav" -filter_complex "
    [0]crop=$width:$height,format=yuv420p,loop=-1:1,fps=30[meadow];
    [meadow][1]overlay=x='(W-w)/2':y='H*0.34-h/2-(H*0.34+h/2)*exp(-4*t)*abs(cos(5*t))'[logo];
    [logo][2]$(pop_up -1 0.45)[fox];
    [fox][4]$(pop_up 1 0.65)[dino];
    [dino][3]$(pop_up 0 0.85);
    [5]apad" -t "$seconds"
