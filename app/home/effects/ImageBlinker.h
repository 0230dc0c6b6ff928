#pragma once

#include <QStringList>

#include "engine/scene/Component.h"

namespace brenzo {

// Controls an object that shows a picture.
class PimImage : public Component {
 public:
  explicit PimImage(const Node& object);

  // Both take a resource path. On an object that is no picture they do nothing.
  void Set(const QString& picture) const { _img.SetSource(picture); }
  QString Get() const { return _img.Source(); }

 private:
  Picture _img;
};

// Steps through a list of pictures, round and round, while it is on screen.
class ImageBlinker : public PimImage {
 public:
  ImageBlinker(const Node& object, QStringList images, double blinkTime = 0.5)
      : PimImage(object), _images(std::move(images)), _blinkTime(blinkTime) {}

 protected:
  void OnShown() override { Start(Blink()); }
  void OnHidden() override { StopRoutines(); }

 private:
  Routine Blink();

  QStringList _images;
  double _blinkTime;
};

}  // namespace brenzo
