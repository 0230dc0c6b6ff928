#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

// One language of the backend's list.
struct FlagIconConstructor {
  int Id = 0;
  QString Language;
  QString Code;
  bool IsActive = false;
  QString FlagUrl;
  int Version = 0;
};

// One flag of the language picker. Its object is named after the language's code.
class FlagIcon : public Component {
 public:
  FlagIcon(const Node& parent, FlagIconConstructor flag);

  // Ticks the flag if its language is the current one, and asks for its picture.
  void SetFlagNLang();
  // Makes this flag the chosen one.
  void SetLang();
  void SetSelected(bool selected);

  bool IsSelected() const { return _isSelected; }
  bool IsCurrentLanguage() const;
  // Null until the picture has arrived.
  const QImage& GetSprite() const { return _flagSprite; }

  Event<> Chosen;
  // Raised also when the picture could not be loaded.
  Event<> PictureArrived;

 private:
  void LoadImage(const QImage& image);

  FlagIconConstructor _flag;
  Toggle _tile = Root().As<Toggle>();
  QImage _flagSprite;
  bool _isSelected = false;
};

}  // namespace brenzo
