#pragma once

#include <QStringList>

#include "app/preschool/decorations/Decorations.h"

// Pieces that show themselves off as soon as they are on screen. No screen uses them yet.
namespace brenzo {

class FlowerManager;

// A pair of eyes that pops in and blinks.
class LetterEyes : public Decoration {
 public:
  explicit LetterEyes(const Node& parent);

 protected:
  Routine Play() override;
};

// The shape of the mouth that says a letter: "a" at first, and then that of each key pressed.
class LetterMouth : public Decoration {
 public:
  explicit LetterMouth(const Node& parent);

  // From 0 to 8; 0 for anything but a letter.
  static int MouthFor(const QString& letter);
  void ShowLetter(const QString& letter, QPointF position);

 protected:
  Routine Play() override;
};

// Drops the picture of "b" in. `letterSprites` are the pictures of a to z.
class AlphabetObject : public Decoration {
 public:
  AlphabetObject(const Picture& picture, QStringList letterSprites)
      : Decoration(picture), _letterSprites(std::move(letterSprites)) {}

 protected:
  Routine Play() override;

 private:
  QStringList _letterSprites;
};

// Slides a word into a label.
class TextController : public Decoration {
 public:
  using Decoration::Decoration;

 protected:
  Routine Play() override;
};

// Raises a flower in its object and has it count to twelve.
class Main : public Decoration {
 public:
  explicit Main(const Node& object);

 protected:
  Routine Play() override;

 private:
  FlowerManager* _flower;
};

// These two only mark an object, and do nothing.
struct FocusImage : Component {
  explicit FocusImage(Node object) : Component(std::move(object)) {}
};

struct LetterNumberAnimation : Component {
  explicit LetterNumberAnimation(Node object) : Component(std::move(object)) {}
};

}  // namespace brenzo
