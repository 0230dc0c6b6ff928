#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The header of most pop-ups, good news included, and the caption of most single buttons.
inline constexpr char kNoticeHeaderKey[] = "Generic_Generic_KEY_WARN_UPDATE_HEADER";
inline constexpr char kOkKey[] = "Generic_Generic_KEY_OK";

struct PopUpButton {
  QString captionKey;
  // May be empty.
  std::function<void()> action = {};
};

// The app's one modal dialog. A press runs the button's action and then closes the dialog, so a pop-up that the action
// opens at once is closed again. Showing it while it shows replaces its texts and actions.
class BrenzoPopUp : public Component, public Singleton<BrenzoPopUp> {
 public:
  BrenzoPopUp();

  // A text that is no key is shown as it is. The actions end with `owner`; the buttons still close the dialog.
  void ShowPopUp(const Owner* owner, const QString& headerKey, const QString& contentKey, const PopUpButton& one);
  void ShowPopUp(const Owner* owner, const QString& headerKey, const QString& contentKey, const PopUpButton& one,
                 const PopUpButton& two);
  void ShowPopUp(const Owner* owner, const QString& headerKey, const QString& contentKey, const PopUpButton& one,
                 const PopUpButton& two, const PopUpButton& three);
  // For texts that are not keys. Like any label's text, each is still looked up once.
  void ShowPopUp(const Owner* owner, const QString& header, const QString& content, const PopUpButton& one,
                 bool nolocaliseText);

  // Hiding the dialog hides its voice-over button too.
  void HandlePopUp(bool active);
  void Close() { HandlePopUp(false); }
  void HandleVoiceOverBtn(bool active) { _voiceOverButton.SetVisible(active); }
  void PlayVoiceOver();

  // Raised after a press has closed the dialog.
  Event<> Answered;

 private:
  void Present(const Owner* owner, const QString& header, const QString& content,
               const std::vector<PopUpButton>& buttons, bool textsAreKeys);
  void Press(size_t index);

  Label _header = Find<Label>("Header");
  Label _content = Find<Label>("Content");
  std::array<Button, 3> _buttons{Find<Button>("ButtonOne"), Find<Button>("ButtonTwo"), Find<Button>("ButtonThree")};
  Button _voiceOverButton = Find<Button>("VoiceOverButton");
  std::array<std::function<void()>, 3> _actions;
};

inline BrenzoPopUp& PopUp() { return InstanceOrNew<BrenzoPopUp>(); }

}  // namespace brenzo
