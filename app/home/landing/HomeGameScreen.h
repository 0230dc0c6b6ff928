#pragma once

#include <vector>

#include "app/home/landing/HomeGameScreenTweens.h"
#include "app/services/analytics/EventParameters.h"

namespace brenzo {

class TutorialManager;
class VideoContent;
class VideoIcon;

// The landing panel. It brings the mascot, the video list with its player, and the tutorial.
class HomeGameScreen : public HomeGameScreenTweens, public Singleton<HomeGameScreen> {
 public:
  explicit HomeGameScreen(const Node& panel) : HomeGameScreenTweens(panel) {}

  void CloseContent() override;
  void RemoveVideoTiles();
  static void SentEvents(EventName event, const EventParameters& parameters = {});

  // The tiles of the video list, in its order.
  std::vector<const VideoIcon*> videoIcons;

 protected:
  void OnCreate() override;
  void OnShown() override;

 private:
  void Decorate() const;
  void ReclaimMascot();

  VideoContent* _videoContent = nullptr;
  TutorialManager* _tutorial = nullptr;
  bool _started = false;
};

}  // namespace brenzo
