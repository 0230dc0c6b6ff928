/*
 * Turns the typed calls of the controls into reads, writes and signals of template properties
 * through Node's Get, Set and On. Sliders keep their value within their bounds, and scroll areas
 * convert between content offsets and fractions whose y axis points up.
 */
#include "engine/scene/Controls.h"

#include <algorithm>

namespace brenzo {
namespace {

// How far the content can move on each axis.
QSizeF ScrollRange(const ScrollArea& area) {
  const QSizeF content(area.Get("contentWidth").toDouble(), area.Get("contentHeight").toDouble());
  // Content smaller than the area would give a negative range; it becomes 0, which Fraction takes
  // as "cannot scroll".
  return (content - area.Size()).expandedTo({0, 0});
}

double Fraction(double part, double whole) { return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0; }

}  // namespace

void Button::OnClick(const Owner* owner, std::function<void()> handler) const {
  On("activated", owner, std::move(handler));
}

void Toggle::OnChanged(const Owner* owner, std::function<void(bool)> handler) const {
  // The lambda keeps a copy of the handle, as the Toggle that OnChanged was called on may be a
  // temporary.
  On("checkedChanged", owner, [toggle = *this, handler = std::move(handler)] { handler(toggle.IsOn()); });
}

void Slider::SetValue(double value) const {
  // If the bounds are crossed, the lower one wins, where std::clamp would be undefined.
  Set("value", std::max(Get("from").toDouble(), std::min(value, Get("to").toDouble())));
}

void Slider::SetRange(double minimum, double maximum) const {
  Set("from", minimum);
  Set("to", maximum);
  // Fits the old value to the new bounds: 8 becomes 5 when the range is now 0 to 5.
  SetValue(Value());
}

void Slider::OnChanged(const Owner* owner, std::function<void(double)> handler) const {
  On("valueChanged", owner, [slider = *this, handler = std::move(handler)] { handler(slider.Value()); });
}

QPointF ScrollArea::NormalisedPosition() const {
  const QSizeF range = ScrollRange(*this);
  // With content 1000 high in an area of 400, the range is 600, and a contentY of 150 gives 1 -
  // 0.25 = 0.75. Content that fits reports (0, 1).
  return {Fraction(Get("contentX").toDouble(), range.width()),
          1 - Fraction(Get("contentY").toDouble(), range.height())};
}

void ScrollArea::SetNormalisedPosition(QPointF position) const {
  // The content's size must be up to date before the range is taken from it.
  UpdateLayout();
  const QSizeF range = ScrollRange(*this);
  Set("contentX", position.x() * range.width());
  Set("contentY", (1 - position.y()) * range.height());
}

void ScrollArea::OnScrolled(const Owner* owner, std::function<void(QPointF)> handler) const {
  const auto report = [area = *this, handler = std::move(handler)] { handler(area.NormalisedPosition()); };
  On("contentXChanged", owner, report);
  On("contentYChanged", owner, report);
}

}  // namespace brenzo
