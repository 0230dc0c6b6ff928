/*
 * Looks up the file name of a sound, reads and decodes the file on each call, and hands the clip
 * to the shared player.
 */
#include "games/bubbles/screens/Sounds.h"

#include "app/services/audio/SoundBase.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace brenzo::bubbles {

void Play(Sound sound) {
  constexpr const char* kNames[] = {"buttonclick", "bubble_shoot", "bubble_stick",
                                    "bubble_pop",  "bubble_drop",  "bubble_win"};
  // The table has to keep the order of Sound.
  const QString name = kNames[static_cast<int>(sound)];
  const auto wav = Files::Read(Resources::RenderedFile("sounds/" + name + ".wav"));
  if (const auto clip = AudioClip::FromWav(name, wav.value_or(""))) SoundBase::Instance().PlaySound(*clip);
}

}  // namespace brenzo::bubbles
