/*
 * Fills the one dialog with its texts and buttons and runs the action of the button pressed. The
 * ShowPopUp overloads all lead to Present, which stores the actions by button index. The click
 * handlers are connected once and look the action up by that index in Press, so a new pop-up only
 * has to replace _actions.
 */
#include "app/frame/notices/BrenzoPopUp.h"

#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/scene/Layers.h"

namespace brenzo {

BrenzoPopUp::BrenzoPopUp() : Component("app/frame/notices/BrenzoPopUp.qml", LayerNode(Layer::PopUp)) {
  for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i].OnClick(this, [this, i] { Press(i); });
  _voiceOverButton.OnClick(this, &BrenzoPopUp::PlayVoiceOver);
}

void BrenzoPopUp::ShowPopUp(const Owner* owner, const QString& headerKey, const QString& contentKey,
                            const PopUpButton& one) {
  Present(owner, headerKey, contentKey, {one}, true);
}

void BrenzoPopUp::ShowPopUp(const Owner* owner, const QString& headerKey, const QString& contentKey,
                            const PopUpButton& one, const PopUpButton& two) {
  Present(owner, headerKey, contentKey, {one, two}, true);
}

void BrenzoPopUp::ShowPopUp(const Owner* owner, const QString& headerKey, const QString& contentKey,
                            const PopUpButton& one, const PopUpButton& two, const PopUpButton& three) {
  Present(owner, headerKey, contentKey, {one, two, three}, true);
}

void BrenzoPopUp::ShowPopUp(const Owner* owner, const QString& header, const QString& content, const PopUpButton& one,
                            bool /*nolocaliseText*/) {
  Present(owner, header, content, {one}, false);
}

void BrenzoPopUp::Present(const Owner* owner, const QString& header, const QString& content,
                          const std::vector<PopUpButton>& buttons, bool textsAreKeys) {
  // A key's text may itself be a key.
  const auto textOf = [textsAreKeys](const QString& text) { return Localise(textsAreKeys ? Localise(text) : text); };
  _header.SetText(textOf(header));
  _content.SetText(textOf(content));
  Root().Set("buttonCount", static_cast<int>(buttons.size()));
  // Without this, a pop-up with one button would keep the second and third actions of the one
  // before.
  _actions = {};
  // There may be at most three buttons, the size of _buttons and _actions.
  for (size_t i = 0; i < buttons.size(); ++i) {
    _buttons[i].SetText(textOf(buttons[i].captionKey));
    // An empty action is left unwrapped, so that Press finds it empty and skips the call.
    if (buttons[i].action) _actions[i] = owner->Guard(buttons[i].action);
  }
  HandlePopUp(true);
}

void BrenzoPopUp::Press(size_t index) {
  // Works on a copy, because the action may show another pop-up, and Present would then replace
  // the function while it runs.
  if (const auto action = _actions[index]) action();
  Close();
  // Comes after Close, so a pop-up that a subscriber opens here stays open. TokenRenewal brings
  // its question back this way.
  Answered.Raise();
}

void BrenzoPopUp::HandlePopUp(bool active) {
  Root().SetVisible(active);
  // Showing does not touch the voice-over button; whoever wants it turns it on with
  // HandleVoiceOverBtn.
  if (!active) HandleVoiceOverBtn(false);
}

void BrenzoPopUp::PlayVoiceOver() {
  Analytics().LogBrenzoEvent(EventName::PopUp_Sound_Btn_Clicked);
  Audio().PlayVoiceOverSound();
}

}  // namespace brenzo
