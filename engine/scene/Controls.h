#pragma once

#include <QColor>
#include <QImage>

#include "engine/scene/Node.h"

// Typed handles to the kit's controls. Each also fits any template that has the same properties.
namespace brenzo {

class Label : public Node {
 public:
  using Node::Node;

  void SetText(const QString& text) const { Set("text", text); }
  QString Text() const { return Get("text").toString(); }
  void SetColor(const QColor& color) const { Set("color", color); }
  void SetFontSize(double size) const { Set("size", size); }
  // Shrinks the text until it fits the label's box.
  void SetBestFit(bool bestFit) const { Set("bestFit", bestFit); }
  void SetAlignment(Qt::AlignmentFlag horizontal) const { Set("horizontalAlignment", static_cast<int>(horizontal)); }
};

class Picture : public Node {
 public:
  using Node::Node;
  enum class Fill { Fit, Stretch, Crop, Sliced };

  // Shows a resource, such as "Art/coin"; an empty path shows nothing.
  void SetSource(const QString& resourcePath) const { Set("source", resourcePath); }
  QString Source() const { return Get("source").toString(); }
  // Shows a downloaded picture instead, until the next SetSource. With a null image the resource shows again.
  void SetImage(const QImage& image) const { Set("image", image); }
  // Multiplies the picture's colours and its alpha.
  void SetTint(const QColor& tint) const { Set("tint", tint); }
  void SetFill(Fill fill) const { Set("fill", static_cast<int>(fill)); }
  QSizeF NaturalSize() const { return Get("naturalSize").toSizeF(); }
};

// Tappable, Button, IconButton and LinkButton.
class Button : public Node {
 public:
  using Node::Node;

  void OnClick(const Owner* owner, std::function<void()> handler) const;
  template <class Controller, class Base>
  void OnClick(Controller* controller, void (Base::*handler)()) const {
    OnClick(controller, [controller, handler] { (controller->*handler)(); });
  }

  // A button that is switched off ignores taps but, unlike one that is not interactable, keeps its look.
  void SetSwitchedOn(bool on) const { Set("switchedOn", on); }
  void SetText(const QString& text) const { Set("text", text); }
};

// Toggle and Choice.
class Toggle : public Button {
 public:
  using Button::Button;

  bool IsOn() const { return Get("checked").toBool(); }
  void SetOn(bool on) const { Set("checked", on); }
  void SetInvalid(bool invalid) const { Set("invalid", invalid); }
  // Also called for a change made by code.
  void OnChanged(const Owner* owner, std::function<void(bool)> handler) const;
};

class Field : public Node {
 public:
  using Node::Node;

  QString Text() const { return Get("text").toString(); }
  void SetText(const QString& text) const { Set("text", text); }
  bool IsConcealed() const { return Get("concealed").toBool(); }
  void SetConcealed(bool concealed) const { Set("concealed", concealed); }
  void SetInvalid(bool invalid) const { Set("invalid", invalid); }
  // Also called for a change made by code.
  void OnChanged(const Owner* owner, std::function<void()> handler) const {
    On("textChanged", owner, std::move(handler));
  }
  // Enter was pressed.
  void OnSubmit(const Owner* owner, std::function<void()> handler) const { On("accepted", owner, std::move(handler)); }
};

class Slider : public Node {
 public:
  using Node::Node;

  double Value() const { return Get("value").toDouble(); }
  // Limited to the range.
  void SetValue(double value) const;
  void SetRange(double minimum, double maximum) const;
  // Also called for a change made by code.
  void OnChanged(const Owner* owner, std::function<void(double)> handler) const;
  void OnDragBegin(const Owner* owner, std::function<void()> handler) const {
    On("dragBegan", owner, std::move(handler));
  }
};

class ScrollArea : public Node {
 public:
  using Node::Node;

  // From 0 to 1 on each axis: (0, 0) shows the content's left and bottom end.
  QPointF NormalisedPosition() const;
  void SetNormalisedPosition(QPointF position) const;
  void OnScrolled(const Owner* owner, std::function<void(QPointF)> handler) const;
  void OnDragBegin(const Owner* owner, std::function<void()> handler) const {
    On("dragStarted", owner, std::move(handler));
  }
};

class ProgressBar : public Node {
 public:
  using Node::Node;

  // From 0 to 1.
  void SetProgress(double progress) const { Set("progress", progress); }
};

class ScaledCanvas : public Node {
 public:
  using Node::Node;

  void SetReferenceResolution(QSizeF resolution) const { Set("reference", resolution); }
  // 0 matches the reference's width, 1 its height.
  void SetMatch(double match) const { Set("match", match); }
};

}  // namespace brenzo
