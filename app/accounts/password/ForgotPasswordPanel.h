#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

// Has the backend mail a way back into the account, and shows its answer.
class ForgotPasswordPanel : public Component {
 public:
  ForgotPasswordPanel(Node root, Action onClosed);

  void Open(const QString& email);

 private:
  void Close();
  void ForgotPassword();
  void ShowAnswer(const QString& message);

  Action _onClosed;
  Field _forgotPasswordField = Find<Field>("EmailField");
};

}  // namespace brenzo
