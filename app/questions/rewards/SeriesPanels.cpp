/*
 * Fills the templates that a question series shows: the progress bar, the dialogs with the child's
 * avatar, the cancel prompt and the strip above a question. The handles keep no copy of the
 * series; they read its progress, icon and kind when they are opened, so the series must have
 * begun by then.
 */
#include "app/questions/rewards/SeriesPanels.h"

#include "app/frame/account/SdkGameManager.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/core/NumberText.h"

namespace brenzo {

QString SeriesProgress::TextOf(float progress) {
  constexpr double kPercent = 100;
  return FormatFloat(progress * kPercent) + "%";
}

void SeriesProgress::SetProgress(float progress) const {
  Find<Label>("ProgressText").SetText(TextOf(progress));
  Find<ProgressBar>("Progress").SetProgress(progress);
}

void SeriesProgress::SetRunningProgress(float progress) const {
  SetProgress(progress);
  // Runs after SetProgress so that only the bar is emptied and the text stays: a progress of 1.25
  // shows "125%" beside an empty bar.
  if (progress >= 1) Find<ProgressBar>("Progress").SetProgress(0);
}

void SeriesDialog::SetTexts(const QString& title, const QString& bubble) const {
  Find<Label>("TitlePanel/Text").SetText(title);
  Bubble().SetText(bubble);
}

void SeriesDialog::ShowAvatar(AvatarPose pose) const {
  ShowAvatarWithIndex(Account().CurrentPlayerAvatarIndex(), Find<Picture>("AvatarImage"), pose);
}

void CancelPanel::Open(const BrenzoRewardSystem& series) const {
  SetTexts(Localise("Learning_Ingame_KEY_REVIVE") + "?", Localise("Learning_Ingame_KEY_KEEP_GOING"));
  ShowAvatar(AvatarPose::Pointing);
  Progress().SetRunningProgress(series.GetQuestionCounterProgress());
  Progress().SetIcon(series.SeriesIcon());
  Show();
}

void InfoPanel::ShowSeries(const BrenzoRewardSystem& series) const {
  const auto progress = Find<SeriesProgress>("ProgressContainer");
  progress.SetRunningProgress(series.GetQuestionCounterProgress());
  progress.SetIcon(series.SeriesIcon());
  CancelButton().SetVisible(!series.IsSingleQuestions());
}

}  // namespace brenzo
