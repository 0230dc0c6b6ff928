/*
 * Shows the reward for a traced letter: the name slides in after a delay, and the picture drops,
 * grows and spins. ShowObjectText must come before ShowAlphabet, which completes the word from the
 * name label. The picture's steps and the name's slide are held apart, so either can be ended
 * alone. Showing the picture asks for the return to the game; a tap calls that off, and the replay
 * asks again when it is done.
 */
#include "app/preschool/rewards/AlphabetObjectManager.h"

#include "app/preschool/BrenzoRewardSystemToddler.h"
#include "app/preschool/decorations/Decorations.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/storage/Resources.h"

namespace brenzo {
namespace {

constexpr double kNameDelaySeconds = 2;
constexpr QPointF kPictureStart{0, -200};
constexpr QPointF kPictureEnd{0, 100};
constexpr double kPictureScale = 2;

}  // namespace

AlphabetObjectManager::AlphabetObjectManager(const Node& parent)
    : Component("app/preschool/rewards/AlphabetObjectManager.qml", parent) {
  _objImg.OnClick(this, &AlphabetObjectManager::RepeatFinishAnim);
}

QString AlphabetObjectManager::PictureNamed(const QString& imageName) {
  // Only a plain name inside the folder is looked up: "apple" becomes "PreschoolObjImages/apple"
  // if that resource is found, and otherwise the result is empty.
  if (imageName.contains('/') || imageName.contains('\\') || imageName.contains("..")) return {};
  const QString path = "PreschoolObjImages/" + imageName;
  return Resources::Find(path) ? path : QString();
}

void AlphabetObjectManager::ShowObjectText(const QString& text) {
  // Stops the slide of an earlier name, which would otherwise go on moving the label under the new
  // text.
  DisableObjText();
  _objNameText.SetText(text.mid(1));
  _objNameText.SetOpacity(0);
  _sliding = Start(SlideNameIn());
}

Routine AlphabetObjectManager::SlideNameIn() {
  co_await Seconds(kNameDelaySeconds);
  co_await preschool::SlideIn(_objNameText);
  _objNameText.SetOpacity(1);
}

Node AlphabetObjectManager::MakeRoomForLetter(double width) const {
  Root().Set("letterWidth", width);
  // The layout must be brought up to date before the place is handed out, or its position would
  // still be that for the old width.
  Root().UpdateLayout();
  return Find("LetterPlace");
}

void AlphabetObjectManager::ShowAlphabet(const QString& alphabet, const QString& sprite, const QString& clipName) {
  // Ends the earlier steps before the reset below; a spin or growth still running would overwrite
  // it. The last picture may have been left at scale 2 or partly turned.
  DisableObj();
  _objectClipName = clipName;
  _objImg.Find<Picture>("ObjectPicture").SetSource(sprite);
  // The label lacks its first letter, so "a" and "pple" make "apple" again.
  _objImg.SetText(alphabet + _objNameText.Text());
  _objImg.SetScale(1);
  _objImg.SetRotation(0);
  _objImg.SetPosition(kPictureStart);
  _objImg.Show();
  _pictureSteps.Start(preschool::BounceAndGrow(_pictureSteps, _objImg, kPictureEnd, kPictureScale));
  _canReplay = true;
  BrenzoRewardSystemToddler::ReturnAfterReward();
}

void AlphabetObjectManager::RepeatFinishAnim() {
  // Comes before the replay check, so even a tap during a replay holds the return back; Replay
  // asks for it again at its end.
  if (auto* visit = BrenzoRewardSystemToddler::Current()) visit->BackToGameStop();
  // Taking the flag allows one replay at a time. It is given back once the spin is over and the
  // voice has been started.
  if (!std::exchange(_canReplay, false)) return;
  Analytics().LogBrenzoEvent(EventName::Preschool_rewardscreen_Object_Clk);
  _pictureSteps.Start(Replay());
}

Routine AlphabetObjectManager::Replay() {
  co_await preschool::Spin(_objImg);
  Audio().PlayVoiceOver(_objectClipName);
  _canReplay = true;
  BrenzoRewardSystemToddler::ReturnAfterReward();
}

void AlphabetObjectManager::DisableObj() {
  // Also ends a replay that is waiting for its spin, so the old picture's voice-over isn't
  // started.
  _pictureSteps.EndAll();
  _objImg.Hide();
}

void AlphabetObjectManager::DisableObjText() {
  _sliding.Stop();
  _objNameText.SetText("");
}

}  // namespace brenzo
