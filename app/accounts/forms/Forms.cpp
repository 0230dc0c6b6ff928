#include "app/accounts/forms/Forms.h"

#include <QRegularExpression>

#include "app/frame/notices/BrenzoPopUp.h"
#include "app/services/analytics/AnalyticsHandler.h"

namespace brenzo {

bool IsValidEmail(const QString& text) {
  static const QRegularExpression pattern(
      R"(\A[0-9a-zA-Z]([-.\w]*[0-9a-zA-Z])?@([0-9a-zA-Z][-\w]*[0-9a-zA-Z]\.)+[a-zA-Z]{2,9}\z)",
      QRegularExpression::UseUnicodePropertiesOption);
  return pattern.match(text).hasMatch();
}

bool RequireText(const Field& field) {
  if (field.Text().isEmpty()) field.SetInvalid(true);
  return !field.Text().isEmpty();
}

void UnmarkOnInput(const Owner* owner, const Field& field) {
  field.OnChanged(owner, [field] {
    if (!field.Text().isEmpty()) field.SetInvalid(false);
  });
}

void BindEye(const Owner* owner, const Field& passwordField, Action onPressed) {
  passwordField.Find<Button>("EyeButton").OnClick(owner, [passwordField, onPressed] {
    passwordField.SetConcealed(!passwordField.IsConcealed());
    RunIfSet(onPressed);
  });
}

void ShowNotice(const Owner* owner, const QString& keyOrText, Action onOk) {
  PopUp().ShowPopUp(owner, kNoticeHeaderKey, keyOrText, {kOkKey, std::move(onOk)});
}

void LogVisitorEvent(EventName event, const EventParameters& parameters) {
  Analytics().LogOnBoardingBrenzoEvent(event, parameters);
}

}  // namespace brenzo
