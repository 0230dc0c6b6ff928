/*
 * Paints one option of a math grid and changes its look on selection and on the verdict. Selection
 * only shows or hides the highlight, whereas a verdict recolours the background and caption and
 * adds a mark. Nothing here undoes a verdict, so each question needs new objects on newly drawn
 * cells.
 */
#include "app/questions/math/inputs/GridOptionUI.h"

#include <cmath>

#include "app/services/BrenzoDynamicColor.h"
#include "app/services/BrenzoDynamicJsonKeys.h"
#include "app/services/localisation/LocalisationHandler.h"

namespace brenzo {
namespace {

using namespace BrenzoDynamicJsonKeys;

constexpr double kPulseScale = 0.9;
constexpr double kPulseSeconds = 0.5;

// The key is first looked up as a localised text, and that text is then read as a colour.
QColor ColorOf(const char* key) { return BrenzoDynamicColor::GetColor(Localise(key)); }

}  // namespace

GridOptionUI::GridOptionUI(const GridCell& cell) : _cell(cell) {
  ShowSelection(false);
  const QColor dark = ColorOf(Grid_Math_DarkColor);
  const QColor light = ColorOf(Grid_Math_LightColor);
  // Even and odd cells swap the two colours, so the caption contrasts with its background.
  cell.Background().SetTint(cell.IsEven() ? dark : light);
  cell.Caption().SetColor(cell.IsEven() ? light : dark);
  cell.Highlight().SetTint(ColorOf(Grid_Math_HighlightColor));
}

void GridOptionUI::ShowSelection(bool val) {
  isSelected = val;
  _cell.Highlight().SetVisible(val);
}

void GridOptionUI::ShowCorrectAns() {
  ShowVerdict(Grid_Math_AnswerCorrectColor, "right");
  AnimateHighlight();
}

void GridOptionUI::ShowWrongAns() { ShowVerdict(Grid_Math_AnswerWrongColor, "wrong"); }

void GridOptionUI::ShowVerdict(const char* colorKey, const char* verdict) const {
  _cell.Background().SetTint(ColorOf(colorKey));
  // The dark label of a light button could not be read on either colour.
  _cell.Caption().SetColor(ColorOf(Grid_Math_LightColor));
  Node::Load("app/questions/math/inputs/VerdictMark.qml", _cell, {{"verdict", verdict}, {"inset", true}});
}

void GridOptionUI::AnimateHighlight() {
  Start(TweenBackAndForth(kPulseSeconds, Ease::InOutSine, [highlight = _cell.Highlight()](double progress) {
    // Shrinks from full size to 0.9 and back; halfway down the scale is 0.95.
    highlight.SetScale(std::lerp(1, kPulseScale, progress));
  }));
}

}  // namespace brenzo
