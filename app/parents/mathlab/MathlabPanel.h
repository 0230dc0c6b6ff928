#pragma once

#include <optional>

#include "app/frame/panels/MadeOnUse.h"
#include "app/parents/mathlab/BrenzoMathLabUIManager.h"
#include "app/parents/mathlab/MathlabHeader.h"
#include "app/parents/mathlab/MathlabRequests.h"
#include "engine/scene/Component.h"
#include "sdk/core/Enumerations.h"

namespace brenzo {

class BrenzoLangFlags;

// The math lab, where a grown-up changes what the child learns: the subject and, for math, the topic. Every way out
// leads to the home panel.
class MathlabPanel : public Component {
 public:
  explicit MathlabPanel(const Node& parent);

  MathlabHeader& Header() { return _header; }
  BrenzoMathLabUIManager& Picker() { return *_picker; }

  // For a math child the panel shows only once the topics have arrived.
  void ShowMathlabPanel();
  // Only fetches and shows the topics.
  void ShowMathlabPanel4();

  void SwitchToMathSubject() { SwitchTo(SubjectType::Math); }
  void SwitchToProgSubject() { SwitchTo(SubjectType::Programming); }
  void SwitchToToddlerSubject() { SwitchTo(SubjectType::PreSchool); }
  // The topics can only be fetched for a math child, so this tab changes the subject at once; the others on Update.
  void MathBtnClickFromMathlab();
  void SettingBoolViaClick(bool value) { _clickedOnMath = value; }

  // The Update button.
  void SaveTopic();
  // The back button: sends the current subtopic again.
  void Home();
  void StartPlay() { Play(false); }
  void HideMathlabAndMenuPanels();

 private:
  void OnCreate() override;
  void SwitchTo(SubjectType subject);
  void FetchMathLabData();
  void Reveal();
  void SaveTickedTopic(bool subjectChanged);
  void FinishUpdate(bool changed);
  void Play(bool goingHome);
  void ChangeSubtopic(bool goingHome);
  void ChangeSubtopicSuccess();
  void OnFailure(const Failure& failure);

  MathlabHeader _header{Root()};
  MathlabRequests _requests{[this](const Failure& failure) { OnFailure(failure); }};
  BrenzoMathLabUIManager* _picker = nullptr;
  // Over the picker, whose flag it changes.
  std::optional<MadeOnUse<BrenzoLangFlags>> _flags;
  Button _leaveButton = Find<Button>("LeaveButton");
  QString _selectedSub;
  // The child is a math child already, or is being made one.
  bool _clickedOnMath = false;
};

}  // namespace brenzo
