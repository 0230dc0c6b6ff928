/*
 * Puts the classroom overlay into its waiting state and switches between its two areas. Opening is
 * a full reset: it empties both lists and both text fields, locks the inputs and shows the
 * indicator for the classrooms. The two toggles lead to ShowArea, and closing hands the statistics
 * panel back in its default state.
 */
#include "app/parents/statistics/BrenzoGoogleClassroom.h"

#include "app/parents/statistics/BrenzoStatistics.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/scene/Controls.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

BrenzoGoogleClassroom::BrenzoGoogleClassroom(const Node& parent)
    : Component("app/parents/statistics/BrenzoGoogleClassroom.qml", parent) {
  Find<Button>("CloseButton").OnClick(this, &BrenzoGoogleClassroom::CloseGoogleClassroomPanel);
  // A press on the button plays the click; BrenzoStatistics passes false, because there the
  // overlay opens by itself. The button stays visible on the overlay, so a press can also start
  // the reset again.
  Find<Button>("OpenGCButton").OnClick(this, [this] { OpenGoogleClassroomPanel(true); });
  Find<Button>("ShareToGoogleButton").OnClick(this, &BrenzoGoogleClassroom::MakeAnnouncement);
  Find<Button>("CloseWarningButton").OnClick(this, &BrenzoGoogleClassroom::CloseInternetConnectionWarning);
  Find<Toggle>("StudentsToggle").OnChanged(this, [this](bool on) { ToogleStudentPanel(on); });
  Find<Toggle>("AnnounmentToggle").OnChanged(this, [this](bool on) { ToogleAnnouncementPanel(on); });
}

void BrenzoGoogleClassroom::OpenGoogleClassroomPanel(bool playSound) {
  if (playSound) Audio().Play("buttonclick");
  // Entries left from an earlier opening go first, so the lists start empty each time.
  for (const char* list : {"ClassroomsContent", "StudentsContent"}) Find(list).DestroyChildren();
  LockControls();
  for (const char* name : {"AnnouncementPanel", "StudentProgressPanel", "AnnounmentToggle", "StudentsToggle",
                           "StudentWaitingIndicator", "NoStudentsFoundText"}) {
    Find(name).Hide();
  }
  for (const char* field : {"AnnouncementTitleText", "AnnouncementBodyText"}) Find<Field>(field).SetText({});
  Find("OpenGCButton").Show();
  Find("ClassroomWaitingIndicator").Show();
  Root().Show();
}

void BrenzoGoogleClassroom::CloseGoogleClassroomPanel() {
  Audio().Play("buttonclick");
  // The panel goes back to its weekly, strong default before the overlay uncovers it. Without a
  // panel the overlay just closes.
  if (auto* statistics = BrenzoStatistics::Instance()) {
    statistics->UpdateStatisticsPanelDefault(Sdk().GetCurrentPlayerGrade());
  }
  Root().Hide();
}

// Locks the choice of classroom together with the text, so neither can change after the press. The
// classrooms are children of a list and have no fixed names, so LockControls does not reach them.
void BrenzoGoogleClassroom::MakeAnnouncement() {
  Audio().Play("buttonclick");
  for (const Node& classroom : Find("ClassroomsContent").Children()) classroom.SetInteractable(false);
  LockControls();
}

// Takes away input only: visibility and text stay as they are. The names must match nodes of the
// overlay.
void BrenzoGoogleClassroom::LockControls() const {
  for (const char* name :
       {"ShareToGoogleButton", "AnnouncementTitleText", "AnnouncementBodyText", "StudentsToggle", "AnnounmentToggle"}) {
    Find(name).SetInteractable(false);
  }
}

// Acts on switching on alone. Switching off leaves the areas as they are, and the toggle that
// comes on does the change, so the order of the two signals does not matter.
void BrenzoGoogleClassroom::ToogleStudentPanel(bool value) {
  if (value) ShowArea(false);
}

void BrenzoGoogleClassroom::ToogleAnnouncementPanel(bool value) {
  if (value) ShowArea(true);
}

// One flag drives both areas, so exactly one is set visible: true shows the announcement and hides
// the students' progress.
void BrenzoGoogleClassroom::ShowArea(bool announcement) const {
  Find("StudentProgressPanel").SetVisible(!announcement);
  Find("AnnouncementPanel").SetVisible(announcement);
}

void BrenzoGoogleClassroom::CloseInternetConnectionWarning() { Find("NoInternetConnectionPanel").Hide(); }

}  // namespace brenzo
