/*
 * Swaps an object's picture at a fixed interval while it is shown.
 */
#include "app/home/effects/ImageBlinker.h"

#include "engine/core/Log.h"

namespace brenzo {

PimImage::PimImage(const Node& object) : Component(object) {
  if (object.Has("image")) {
    _img = object.As<Picture>();
  } else {
    Log::Error(object.Name() + " must have image or sprite");
  }
}

Routine ImageBlinker::Blink() {
  // An empty list ends the loop at once, which also keeps the modulo from dividing by zero. Three
  // pictures are set in the order 1, 2, 0, because the wait and the step come before the first
  // change.
  for (qsizetype count = 0; !_images.isEmpty();) {
    co_await Seconds(_blinkTime, Pace::Ambient);
    count = (count + 1) % _images.size();
    Set(_images[count]);
  }
}

}  // namespace brenzo
