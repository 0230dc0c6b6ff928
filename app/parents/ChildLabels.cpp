/*
 * Resolves a grade's text through the SDK, with the bare number when that is empty, and hands
 * label and grade on to the home screen.
 */
#include "app/parents/ChildLabels.h"

#include "app/home/BrenzoHomeGameScreen.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

void ShowGrade(const Label& label, int grade) {
  label.SetText(LocalizedGradeOrNumber(grade));
  BrenzoHomeGameScreen::SetPlayerGrade(label, grade);
}

QString LocalizedGradeOrNumber(int grade) {
  const QString name = Sdk().GetLocalizedGrade(grade);
  return name.isEmpty() ? QString::number(grade) : name;
}

}  // namespace brenzo
