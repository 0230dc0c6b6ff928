/*
 * Looks up a text, shows it as styled text and opens the link that is tapped. The styled text
 * carries only indices, so _shown must be the parse that the label displays; SetText updates both
 * together.
 */
#include "app/services/localisation/LocaliseHyperText.h"

#include "app/services/localisation/LocalisationHandler.h"
#include "engine/device/Device.h"

namespace brenzo {
namespace {

// Text.StyledText, which has no public name in C++.
constexpr int kStyledText = 4;

}  // namespace

LocaliseHyperText::LocaliseHyperText(const Label& label) : Component(label) {
  SetText(label.Text());
  label.Set("textFormat", kStyledText);
  label.On("linkActivated", this, [this](const QVariantList& link) { OpenLink(link.value(0).toInt()); });
}

void LocaliseHyperText::SetText(const QString& keyOrText) {
  _text = Localise(keyOrText);
  _shown = HyperText::Parse(_text);
  Root().As<Label>().SetText(_shown.ToStyledText());
}

void LocaliseHyperText::OpenLink(int index) const {
  // The index arrives from the label as text, so it is checked against the present links before
  // use.
  if (index >= 0 && index < std::ssize(_shown.links)) ThisDevice().OpenUrl(_shown.links[index].Address());
}

}  // namespace brenzo
