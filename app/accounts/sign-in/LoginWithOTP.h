#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

struct Failure;

// The log-in with a code sent by e-mail: from the sign-in screen to the address, and on to the code.
class LoginWithOTP : public Component {
 public:
  explicit LoginWithOTP(Node registrationCanvas);

  void StopTimer() { _countdown.Stop(); }

 private:
  void BtnLoginViaOTP();
  void BtnGenerateOTP();
  void GenerateOTP();
  void GenerateOTPsuccess(const QString& reply);
  void OnGenerateOTPFailure(const Failure& failure);
  void ResendOTPBtnClick();
  void BtnVerifyOTP();
  void VerifyOTPSuccess();
  void VerifyOTPFailure(const Failure& failure);
  void DisableScreenTwo();
  void DisableScreenThree();

  Node _screen1 = Find("SigninScreen");
  Node _screen2 = Find("CodeEmailScreen");
  Node _screen3 = Find("CodeScreen");
  Field _generateOTPEmail = _screen2.Find<Field>("EmailField");
  Field _otp = _screen3.Find<Field>("CodeField");
  Label _emailText = _screen3.Find<Label>("SentText");
  Button _resendOTPBtn = _screen3.Find<Button>("ResendButton");
  RoutineHandle _countdown;
};

}  // namespace brenzo
