#pragma once

#include "app/accounts/avatars/Avatars.h"
#include "engine/scene/Controls.h"

// Handles to the templates that every subject's series is made of.
namespace brenzo {

class BrenzoRewardSystem;

// A SeriesProgress.qml: the bar, its percentage and the series' icon.
class SeriesProgress : public Node {
 public:
  using Node::Node;

  // Such as "33.33333%".
  static QString TextOf(float progress);

  // The bar stops at its full length; the text does not.
  void SetProgress(float progress) const;
  // As SetProgress, but the bar is empty again once the goal is reached.
  void SetRunningProgress(float progress) const;
  // An empty path hides the icon.
  void SetIcon(const QString& resourcePath) const { Set("icon", resourcePath); }
};

// A SeriesDialog.qml: the avatar says something over the bar and a row of buttons.
class SeriesDialog : public Node {
 public:
  using Node::Node;

  void SetTexts(const QString& title, const QString& bubble) const;
  // The current child's.
  void ShowAvatar(AvatarPose pose) const;
  SeriesProgress Progress() const { return Find<SeriesProgress>("AvatarPanel/ProgressContainer"); }
  Label Bubble() const { return Find<Label>("TextBubble/Text"); }
  Label StartText() const { return Find<Label>("ButtonPanel/StartText"); }
  Button YesButton() const { return Find<Button>("ButtonPanel/YesButton"); }
  Button NoButton() const { return Find<Button>("ButtonPanel/NoButton"); }
};

// A CancelPanel.qml. Its "GiveUpButton" leaves the series and its "CloseButton" goes back to the question.
class CancelPanel : public SeriesDialog {
 public:
  using SeriesDialog::SeriesDialog;

  void Open(const BrenzoRewardSystem& series) const;
};

// An InfoPanel.qml: the strip above a question.
class InfoPanel : public Node {
 public:
  using Node::Node;

  // A compulsory series has no cancel button.
  void ShowSeries(const BrenzoRewardSystem& series) const;
  Button CancelButton() const { return Find<Button>("CancelButton"); }
};

}  // namespace brenzo
