/*
 * Keeps one registration per run, through which code that holds no creator reaches the current
 * panel. Registering replaces the previous entry, so the latest creator wins. The path grid, the
 * cell places and the overlays are all reached through VisualHintCreator, which checks the
 * lifetime before it hands out the pointer.
 */
#include "app/questions/hints/BrenzoVisualHintManager.h"

#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/questions/hints/rules/HintGeometry.h"
#include "engine/core/PerRun.h"

namespace brenzo::BrenzoVisualHintManager {
namespace {

struct Registration {
  // The pointer beside it may be used only while this is alive.
  Lifetime life;
  BrenzoVisualHintCreator* creator = nullptr;
};

QString ObstaclePicture(const QString& name) {
  if (name == "obstacle0") return BrenzoVisualHintCreator::GetSprite("obstacle1");
  if (name == "obstacle1" || name == "obstacle2") return BrenzoVisualHintCreator::GetSprite("obstacle2");
  return {};
}

}  // namespace

BrenzoVisualHintCreator* VisualHintCreator() {
  const auto& registration = PerRun<Registration>();
  return registration.life.IsAlive() ? registration.creator : nullptr;
}

void Register(BrenzoVisualHintCreator& creator) { PerRun<Registration>() = {creator.Life(), &creator}; }

BrenzoVisualHintGrid* PathGrid() { return VisualHintCreator() ? VisualHintCreator()->FindGrid("pathgrid") : nullptr; }

std::optional<QRectF> GetRectOfCurrentCommand(int column, int row) {
  const BrenzoVisualHintGrid* grid = PathGrid();
  if (!grid) return std::nullopt;
  // The grid is a direct child of the panel, so the parent's height is the panel's.
  return HintGeometry::OverlayRect(grid->Root().Size(), grid->Root().Parent().Size().height(), grid->cellSize,
                                   grid->spacing, {column, row});
}

HintImage CreateImageObject(const QString& name, const QString& sprite, const QRectF& rect, float rotation) {
  // Without a creator the caller gets an empty handle.
  if (!VisualHintCreator()) return {};
  const auto overlay = HintImage::CreateIn(VisualHintCreator()->GetVisualHintPanel());
  overlay.SetName(name);
  overlay.Image().SetSource(sprite.isEmpty() ? ObstaclePicture(name) : sprite);
  overlay.Image().SetFill(sprite.isEmpty() ? Picture::Fill::Fit : Picture::Fill::Stretch);
  overlay.SetSize(rect.size());
  // topLeft() just returns the stored x and y, which in these rectangles hold a middle and not a
  // corner.
  overlay.SetPosition(rect.topLeft());
  overlay.SetRotation(rotation);
  return overlay;
}

}  // namespace brenzo::BrenzoVisualHintManager
