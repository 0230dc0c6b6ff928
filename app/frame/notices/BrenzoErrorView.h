/*
 * The constructor subscribes to the error event, so the view only has to exist for raised errors
 * to appear. An item leaves _errorMessages once it is on show in _currentError.
 */
#pragma once

#include <deque>
#include <optional>

#include "engine/scene/Component.h"
#include "sdk/core/BrenzoError.h"

namespace brenzo {

// Shows the errors and notices that are raised for the user, one at a time and none twice in a row.
class BrenzoErrorView : public Component, public Singleton<BrenzoErrorView> {
 public:
  BrenzoErrorView();

  void OnBrenzoError(const BrenzoError& error);
  // Replaces the item on show at once, with no check for duplicates; OnBrenzoError is the entry
  // that waits its turn.
  void ShowErrorMessage(const BrenzoError& error);
  void ShowErrorDetails();
  void CloseErrorView();
  void CopyToClipboard();
  static QString TruncateString(const QString& value, int maxLength);

 private:
  void ShowNextSoon();
  void ShowQueueLength();

  // These members are initialised in order of declaration: _scrollView must precede _scrollText,
  // and _errorDetailScreen its three labels.
  Node _errorMessageScreen = Find("Panel");
  Node _infoScreen = Find("Panel/InfoScreen");
  Node _errorDetailScreen = Find("Panel/ErrorDetailScreen");
  Button _moreInfoButton = Find<Button>("InfoScreen/Layout/MoreInfoButton");
  Label _errorCountText = Find<Label>("Layout/ErrorCountText");
  Label _infoMessageText = Find<Label>("Layout/InfoMessageText");
  Node _scrollView = Find("Layout/Scroll View");
  Label _scrollText = _scrollView.Find<Label>("ScrollText");
  Label _errorMessageText = _errorDetailScreen.Find<Label>("ErrorMessageText");
  Label _errorDetailsText = _errorDetailScreen.Find<Label>("ErrorDetailsText");
  Label _errorStackTraceText = _errorDetailScreen.Find<Label>("ErrorStackTraceText");
  std::deque<BrenzoError> _errorMessages;
  // Empty while nothing is on show; a value holds the queue back.
  std::optional<BrenzoError> _currentError;
};

}  // namespace brenzo
