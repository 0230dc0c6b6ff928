#!/usr/bin/env bash
# draw-picture.sh IN.svg OUT.png: renders a picture at the size of its viewBox.
source "$(dirname "$0")/common.sh"

draw "$2" <"$1"
