/*
 * Drives the journey fixture's app through repeatable rounds by tapping its controls. LearnOnce
 * and ChangeSubject both start at the home screen and finish with ReachHome, so they can be
 * chained in any order.
 */
#include "bench/BenchApp.h"

#include <QJsonDocument>
#include <QLoggingCategory>

#include "engine/storage/Files.h"
#include "tests/support/journey/AccountSteps.h"
#include "tests/support/journey/CodingSteps.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/MathSteps.h"
#include "tests/support/journey/TracingSteps.h"

namespace brenzo {

// The filter applies to the whole process and silences only the info level of this category.
BenchApp::BenchApp() { QLoggingCategory::setFilterRules("brenzo.info=false"); }

QStringList BenchApp::Arguments() const {
  const QString file = dataDir.filePath("settings.json");
  // Written anew on each call, so changes to settings must be made before the arguments are
  // fetched.
  Files::Write(file, QJsonDocument(settings).toJson());
  return {"--data-dir", dataDir.path(), "--settings", file};
}

void BenchApp::LearnOnce(const std::string& subject) {
  ui.Tap("HomePanel/LearningButton");
  if (subject == "math") {
    AnswerQuestion(ui);
    ui.Tap("EndPanel/YesButton");
  } else if (subject == "prog") {
    SolvePuzzle(ui);
    ui.Tap("ProgEndPanel/YesButton");
  } else {
    // Any subject other than "math" and "prog" means tracing, as in ChangeSubject.
    TraceOnce(ui);
  }
  ReachHome(ui);
}

void BenchApp::ChangeSubject(const std::string& subject) {
  ui.Tap("ParentsButton");
  PassGate(ui);
  ui.Tap("ChangeTopicButton");
  ui.Tap(subject == "math" ? "MathTab" : subject == "prog" ? "ProgTab" : "ToddlerTab");
  ui.Tap("UpdateButton");
  ui.Tap("ParentScreen/BackButton");
  ReachHome(ui);
}

void BenchApp::ForgetRecords() {
  server.ClearRequests();
  device.events.clear();
  sounds.clear();
}

}  // namespace brenzo
