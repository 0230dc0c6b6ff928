/*
 * Makes an album tile that shows how often its shape was traced and squashes when tapped. The tile
 * only supplies the effect; the album starts it and waits for its end.
 */
#include "app/preschool/menu/ShapeItem.h"

#include "app/preschool/BrenzoQuestionsToddler.h"

namespace brenzo {
namespace {

constexpr int kTopLevel = 3;
constexpr double kRestingScale = 0.15;
constexpr double kStepSeconds = 0.07;
constexpr double kPauseSeconds = 1;

Routine Squash(Node object) {
  // The sizes are relative to the resting one: 0.1 / 0.15 is about 0.67, and 0.2 / 0.15 about
  // 1.33.
  co_await object.ScaleTo(0.1 / kRestingScale, kStepSeconds);
  co_await object.ScaleTo(0.2 / kRestingScale, kStepSeconds);
  co_await object.ScaleTo(1, kStepSeconds);
  // The pause is counted from the start of the last step, so 0.93 seconds remain, and the effect
  // takes 1.14 in all.
  co_await Seconds(kPauseSeconds - kStepSeconds);
}

}  // namespace

// 0, 1 and 2 pass unchanged; anything else, a negative number included, becomes 3.
void StarDisplay::ShowStars(int level) const { Set("level", level >= 0 && level < kTopLevel ? level : kTopLevel); }

ShapeItem::ShapeItem(const Node& grid, int id, const QString& name, double scale)
    : Component(Node::Load("app/preschool/menu/ShapeItem.qml", grid,
                           {{"character", name}, {"place", id}, {"itemScale", scale}})),
      ID(id),
      shapeName(name) {}

void ShapeItem::OnShown() {
  // Read again at each showing, so the star follows tracings made since.
  Find<StarDisplay>("Star").ShowStars(BrenzoQuestionsToddler::ShapeAteemptedCount(shapeName));
}

Routine ShapeItem::ButtonEffect() const { return Squash(button); }

}  // namespace brenzo
