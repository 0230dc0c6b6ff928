/*
 * Lists the game's sounds in the order that Play's table of file names follows.
 */
#pragma once

namespace brenzo::bubbles {

enum class Sound { Click, Shoot, Stick, Pop, Drop, Win };

void Play(Sound sound);

}  // namespace brenzo::bubbles
