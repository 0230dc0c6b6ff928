/*
 * Collects the errors and notices that BrenzoErrorEvent brings and shows them one after another on
 * a panel. An item waits in _errorMessages until ShowNextSoon finds _currentError empty and puts
 * it on show. Closing the panel empties _currentError and asks for the next item. An error gets an
 * apology and a details screen, while a notice shows its own text.
 */
#include "app/frame/notices/BrenzoErrorView.h"

#include <algorithm>

#include "app/services/localisation/BrenzoLocalisation.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Layers.h"

namespace brenzo {
namespace {

constexpr int kLongestErrorText = 2000;
constexpr int kShortestScrolledMessage = 300;
constexpr char kApology[] = "An unexpected error occured! Please try restarting the game.";

QString WholeTextOf(const BrenzoError& error) {
  return QStringList{error.ErrorMessage, error.ErrorDetails, error.ErrorStackTrace}.join(' ');
}

}  // namespace

BrenzoErrorView::BrenzoErrorView() : Component("app/frame/notices/BrenzoErrorView.qml", LayerNode(Layer::ErrorView)) {
  BrenzoError::BrenzoErrorEvent.Subscribe(this, [this](const BrenzoError& error) { OnBrenzoError(error); });
  _moreInfoButton.OnClick(this, &BrenzoErrorView::ShowErrorDetails);
  _infoScreen.Find<Button>("CloseButton").OnClick(this, &BrenzoErrorView::CloseErrorView);
  _errorDetailScreen.Find<Button>("CloseButton").OnClick(this, &BrenzoErrorView::CloseErrorView);
  _errorDetailScreen.Find<Button>("CopyButton").OnClick(this, &BrenzoErrorView::CopyToClipboard);
}

void BrenzoErrorView::OnBrenzoError(const BrenzoError& error) {
  // Only the message counts, without case or outer spaces: "Saved " and "saved" are the same even
  // if their details differ.
  const auto saysTheSame = [&error](const BrenzoError& other) {
    return other.ErrorMessage.trimmed().toLower() == error.ErrorMessage.trimmed().toLower();
  };
  // Covers the item on show and the whole queue, so a message can return only after it has been
  // closed.
  if ((_currentError && saysTheSame(*_currentError)) || std::ranges::any_of(_errorMessages, saysTheSame)) {
    Log::Info(QString("BrenzoError not added (is duplicate): (isError=%1) ").arg(error.IsError ? "True" : "False") +
              WholeTextOf(error));
    return;
  }
  _errorMessages.push_back(error);
  ShowQueueLength();
  ShowNextSoon();
}

void BrenzoErrorView::ShowNextSoon() {
  After(0, [this] {
    // Tested when the call runs, as several may be pending. If two errors arrive together, the
    // first call shows one, and the second finds _currentError set and leaves the other waiting.
    if (_currentError || _errorMessages.empty()) return;
    // The item is passed by reference, so it may leave the queue only after this call.
    ShowErrorMessage(_errorMessages.front());
    _errorMessages.pop_front();
    ShowQueueLength();
  });
}

void BrenzoErrorView::ShowQueueLength() {
  // The item on show is not counted, and with none waiting the label is blank instead of 0.
  _errorCountText.SetText(_errorMessages.empty() ? QString() : QString::number(_errorMessages.size()));
}

void BrenzoErrorView::ShowErrorMessage(const BrenzoError& error) {
  // Kept at full length, so CopyToClipboard is not affected by the truncation for the labels.
  _currentError = error;
  Log::Error(error.ErrorMessage);
  // Measures the text before it is localised: a notice of 299 characters uses the plain label, one
  // of 300 the scroll view.
  const bool scrolls = !error.IsError && error.ErrorMessage.size() >= kShortestScrolledMessage;
  if (error.IsError) {
    _infoMessageText.SetText(Localise(BrenzoLocalisation::Instance().ErrorTexts.Value(kApology, kApology)));
    _errorMessageText.SetText(TruncateString(error.ErrorMessage, kLongestErrorText));
    _errorDetailsText.SetText(TruncateString(error.ErrorDetails, kLongestErrorText));
    _errorStackTraceText.SetText(TruncateString(error.ErrorStackTrace, kLongestErrorText));
    Log::Warning(WholeTextOf(error));
  } else {
    (scrolls ? _scrollText : _infoMessageText).SetText(Localise(error.ErrorMessage));
  }
  _infoMessageText.SetVisible(!scrolls);
  _scrollView.SetVisible(scrolls);
  _moreInfoButton.SetVisible(error.IsError);
  // The previous error may have been closed from its details, with the info screen still hidden.
  _errorDetailScreen.Hide();
  _infoScreen.Show();
  _errorMessageScreen.Show();
}

void BrenzoErrorView::ShowErrorDetails() {
  _infoScreen.Hide();
  _errorDetailScreen.Show();
}

void BrenzoErrorView::CloseErrorView() {
  // Until this is empty, ShowNextSoon leaves the queue as it is.
  _currentError.reset();
  _errorMessageScreen.Hide();
  ShowNextSoon();
}

void BrenzoErrorView::CopyToClipboard() {
  if (!_currentError) return;
  ThisDevice().SetClipboardText(
      QString("Message:\n%1\n\nDetails:\n%2\n\nStack Trace:\n%3")
          .arg(_currentError->ErrorMessage, _currentError->ErrorDetails, _currentError->ErrorStackTrace));
}

QString BrenzoErrorView::TruncateString(const QString& value, int maxLength) {
  // The suffix comes on top of maxLength: with a limit of 2000, a text of 2001 characters becomes
  // 2012 long.
  return value.size() <= maxLength ? value : value.left(maxLength) + " (truncated)";
}

}  // namespace brenzo
