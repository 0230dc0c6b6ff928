#pragma once

#include "tests/support/journey/Journey.h"

namespace brenzo {

// The journeys' app and backend, outside a test.
class BenchApp : public Journey {
 public:
  using Journey::EditStorage;
  using Journey::LaunchToHome;
  using Journey::settings;
  using Journey::SignIn;
  using Journey::ui;

  BenchApp();

  // The arguments with which the real program runs on this data and backend.
  QStringList Arguments() const;
  // From the home screen and back: one question, puzzle or tracing.
  void LearnOnce(const std::string& subject);
  // From the home screen and back, through the parents' area.
  void ChangeSubject(const std::string& subject);
  // Drops what the fixture has recorded, which is no part of the app's memory.
  void ForgetRecords();

 private:
  void TestBody() override {}
};

}  // namespace brenzo
