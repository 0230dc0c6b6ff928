#pragma once

#include "app/home/HomeReports.h"
#include "engine/scene/Component.h"

namespace brenzo {

class HomeGameScreen;
struct Failure;

// The video list: fetches the child's videos when the lever asks for them, and has the landing panel show the list
// once every thumbnail has answered.
class VideoContent : public Component {
 public:
  VideoContent(const Node& list, HomeGameScreen& landing);

  void FetchVideoList();
  void BackButtonEvent();
  // Removes the tiles, and forgets a list that is still on its way.
  void DeleteChilds();

 private:
  void SetUpVideoContent();
  void OnFailureFetchVideoList(const Failure& failure);
  void OnListReady();

  HomeGameScreen& _landing;
  Node _videosHolder = Find("Tiles");
  ScrollArea _scroll = Find<ScrollArea>("Scroll");
  ListScrollReports _scrollReports{EventName::VideoScreen_user_scrolled, EventName::VideoScreen_user_reached_end};
  size_t _thumbnailsAwaited = 0;
  // The request and the thumbnails of one list.
  Owner _loading;
};

}  // namespace brenzo
