/*
 * Fills the album grid from the game's current shape list and leads from a tapped tile to the game
 * screen. The kind of shape and the orientation choose the layout whenever the album is shown. A
 * tap records the selected shape, the previous screen and an event at once, while the game screen
 * waits for the tile's effect to finish.
 */
#include "app/preschool/menu/MenuController.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/host-games/TracingGame.h"
#include "app/preschool/BrenzoQuestionsToddler.h"
#include "app/preschool/menu/SceneTypeController.h"
#include "app/preschool/menu/ShapeItem.h"
#include "app/services/audio/BrenzoAudioManager.h"

namespace brenzo {
namespace {

struct AlbumLayout {
  QSizeF cellSize;
  QSizeF spacing;
  int columns;
  // Without one, the scale used last stays.
  std::optional<double> itemScale;
};

constexpr AlbumLayout kPortraitLetters{{160, 180}, {60, 30}, 4, 0.9};
constexpr AlbumLayout kPortraitNumbers{{170, 220}, {60, 100}, 5, 1};
constexpr AlbumLayout kLandscapeLetters{{150, 190}, {15, 5}, 9, 0.8};
constexpr AlbumLayout kLandscapeNumbers{{150, 210}, {50, 30}, 7, std::nullopt};

const AlbumLayout& LayoutFor(bool isLetter) {
  // Without a SceneTypeController the landscape layouts are used.
  const auto* sceneType = SceneTypeController::Instance();
  if (sceneType && sceneType->isPortrait) return isLetter ? kPortraitLetters : kPortraitNumbers;
  return isLetter ? kLandscapeLetters : kLandscapeNumbers;
}

}  // namespace

void MenuController::OnShown() {
  _isLetter = _game.currentType == ShapeType::Letters;
  const AlbumLayout& layout = LayoutFor(_isLetter);
  // Landscape numbers have no scale of their own: they get 0.8 after landscape letters, but 1 when
  // they are opened first.
  _itemScale = layout.itemScale.value_or(_itemScale);

  // The tiles are built anew each time, since the list may have changed between letters and
  // numbers; keeping the old ones would add a second set.
  Root().DestroyChildren();
  Root().Set("cellSize", layout.cellSize);
  Root().Set("columns", layout.columns);
  Root().Set("columnSpacing", layout.spacing.width());
  Root().Set("rowSpacing", layout.spacing.height());

  const ShapeList& shapes = _game.CurrentList();
  for (int id = 0; id < std::ssize(shapes); ++id) {
    // A shape without a menu name gets no tile but keeps its index. If shape 1 is skipped, the
    // tiles carry 0 and 2, and these must stay indexes into the full list because selectedShapeId
    // takes them.
    if (!shapes[id].menuDisplay) continue;
    auto* item = Create<ShapeItem>(Root(), id, *shapes[id].menuDisplay, _itemScale);
    item->button.OnClick(item, [this, item] { SelectItem(*item); });
  }
  Root().UpdateLayout();
}

void MenuController::SelectItem(const ShapeItem& item) {
  // Further taps, on this tile or another, are ignored until the game screen opens, so the
  // selection can't change during the effect.
  if (_opening.IsRunning()) return;
  Audio().Play("buttonclick");
  _opening = Start(OpenAfter(item.ButtonEffect()));
  // Must be set before OpenGameScreen runs, which the tile's effect of about a second leaves time
  // for.
  _game.selectedShapeId = item.ID;
  Frame().SetBrenzoPreviousScreen(_isLetter ? BrenzoScreenNames::PreschoolLetterLevelScreen
                                            : BrenzoScreenNames::PreschoolNumberLevelScreen);
  BrenzoQuestionsToddler::SendEvents(
      item.shapeName, Frame().ToddlerSubSubject,
      _isLetter ? EventName::Preschool_Selected_Letter : EventName::Preschool_Selected_number);
}

Routine MenuController::OpenAfter(Routine buttonEffect) {
  // If the album is hidden during this wait, OnHidden stops the routine and the game screen isn't
  // opened.
  co_await buttonEffect;
  _game.OpenGameScreen();
}

}  // namespace brenzo
