/*
 * Plays sample animations for a letter's eyes, mouth, picture and word, and for a counting flower,
 * each time their object is shown. Letters become an index from 0 to 25, which picks a mouth shape
 * or a picture. The movements themselves come from the shared preschool routines, and the flower's
 * from FlowerManager.
 */
#include "app/preschool/decorations/Demonstrations.h"

#include "app/preschool/rewards/FlowerManager.h"

namespace brenzo {
namespace {

using preschool::kWorldUnit;

constexpr QPointF kMouthPlace{0, -3 * kWorldUnit};

// From 0 for "a" to 25 for "z"; 0 for anything else.
int PlaceInAlphabet(const QString& letter) {
  // "B" and "b" both give 1. An empty string, "ab" or an accented letter gives 0, which callers
  // can't tell from "a".
  const QString lower = letter.toLower();
  return lower.size() == 1 && lower[0] >= u'a' && lower[0] <= u'z' ? lower[0].unicode() - u'a' : 0;
}

Routine PopIn(const Node& object) {
  constexpr double kStartScale = 0.1;
  constexpr double kEndScale = 4;
  // Set during the call, so the object is already small when the growth starts.
  object.SetScale(kStartScale);
  return preschool::GrowElastically(object, kEndScale);
}

}  // namespace

LetterEyes::LetterEyes(const Node& parent) : Decoration(Node::Load("app/preschool/rewards/Eyes.qml", parent)) {}

Routine LetterEyes::Play() {
  constexpr double kFirstBlinkSeconds = 2;
  Root().SetPosition({0, Root().Position().y()});
  // Runs beside the blinking, which never ends. The growth takes 5 seconds, so the first blink,
  // after 2, comes while the eyes still grow.
  Start(PopIn(Root()));
  return Root().As<Animator>().KeepBlinking(kFirstBlinkSeconds);
}

LetterMouth::LetterMouth(const Node& parent)
    : Decoration(Node::Load("app/preschool/decorations/LetterMouth.qml", parent)) {
  Root().On("typed", this, [this](const QVariantList& key) { ShowLetter(key.value(0).toString(), kMouthPlace); });
}

int LetterMouth::MouthFor(const QString& letter) {
  constexpr std::array kMouths{0, 1, 5, 3, 4, 8, 5, 4, 5, 8, 5, 3, 1, 2, 6, 1, 5, 6, 2, 2, 7, 8, 7, 2, 2, 2};
  // The table needs one entry for each of the 26 letters, since the index isn't checked here. For
  // example, "c" has index 2 and gives mouth 5.
  return kMouths[PlaceInAlphabet(letter)];
}

void LetterMouth::ShowLetter(const QString& letter, QPointF position) {
  // A letter that comes during the five-second growth of the last one ends it, and the new mouth
  // starts small again.
  StopRoutines();
  Root().SetPosition(position);
  Root().Set("mouth", MouthFor(letter));
  Start(PopIn(Root()));
}

Routine LetterMouth::Play() {
  Root().Focus();
  co_return ShowLetter("a", kMouthPlace);
}

Routine AlphabetObject::Play() {
  constexpr double kStartScale = 3;
  constexpr double kEndScale = 8;
  constexpr QPointF kLanding{0, 3 * kWorldUnit};
  // "b" has index 1, so this is the second picture; with a shorter list the source is an empty
  // string.
  Root().As<Picture>().SetSource(_letterSprites.value(PlaceInAlphabet("b")));
  Root().SetScale(kStartScale);
  return preschool::BounceAndGrow(*this, Root(), kLanding, kEndScale);
}

Routine TextController::Play() {
  Root().As<Label>().SetText("banana");
  return preschool::SlideIn(Root());
}

Main::Main(const Node& object) : Decoration(object), _flower(Create<FlowerManager>(object)) {}

Routine Main::Play() {
  constexpr QPointF kBelow{0, -15 * kWorldUnit};
  constexpr QPointF kRaised{0, -2 * kWorldUnit};
  constexpr double kRiseSeconds = 2;
  constexpr int kPetals = 12;
  _flower->ResetPetals();
  // Petals and place are reset before the flower is shown, so that a replay doesn't flash its last
  // state. It rises from -300 to -40, and the count waits until it is there.
  _flower->Root().SetPosition(kBelow);
  _flower->Root().Show();
  co_await _flower->Root().MoveTo(kRaised, kRiseSeconds, Ease::InOutBack);
  _flower->PlayIntroParticles();
  _flower->StartCount(kPetals);
}

}  // namespace brenzo
