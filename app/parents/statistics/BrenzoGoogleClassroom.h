#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// A teacher's overlay on the statistics panel. Nothing fills its lists or sends its announcement, so it shows that it
// is waiting until it is closed.
class BrenzoGoogleClassroom : public Component {
 public:
  explicit BrenzoGoogleClassroom(const Node& parent);

  void OpenGoogleClassroomPanel(bool playSound);
  void CloseGoogleClassroomPanel();
  void MakeAnnouncement();
  void ToogleStudentPanel(bool value);
  void ToogleAnnouncementPanel(bool value);
  void CloseInternetConnectionWarning();

 private:
  void LockControls() const;
  void ShowArea(bool announcement) const;
};

}  // namespace brenzo
