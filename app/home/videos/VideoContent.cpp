/*
 * Fills the video list each time the home screen asks for it. A fetch clears the old tiles,
 * requests the list, then builds a tile for each id from the SDK's stored details and loads the
 * thumbnails. The panels appear only when the last thumbnail has answered, or at once for an empty
 * list. The request and the image callbacks belong to _loading, so ending it abandons a list at
 * any stage.
 */
#include "app/home/videos/VideoContent.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/FailNotice.h"
#include "app/home/HomeInput.h"
#include "app/home/landing/HomeGameScreen.h"
#include "app/home/videos/VideoIcon.h"
#include "app/services/downloads/BrenzoDownloadHandler.h"

namespace brenzo {
namespace {

constexpr int kThumbnailVersion = 1;

// Missing details become empty text or 0, so the video still gets a tile. With 0 chunks the player
// refuses it and shows its notice.
LearningVideo CachedVideo(int id) {
  return {.videoID = id,
          .Title = Sdk().VideoTitle(id).value_or(""),
          .VideoUrl = Sdk().VideoUrl(id).value_or(""),
          .NoOfChunks = Sdk().NoOfChunksInVideo(id).value_or(0),
          .VideoLength = Sdk().VideoLength(id).value_or(0)};
}

}  // namespace

VideoContent::VideoContent(const Node& list, HomeGameScreen& landing) : Component(list), _landing(landing) {
  HomeGameScreenTweens::openVideoList.Subscribe(this, [this] { FetchVideoList(); });
  OnUserScroll(_scroll, this, [this](QPointF position) { _scrollReports.OnScrolled(position.y()); });
  Find<Button>("BackButton").OnClick(this, [this] {
    BackButtonEvent();
    _landing.CloseContent();
  });
}

void VideoContent::FetchVideoList() {
  // This also drops a request still under way, so two quick fetches cannot both fill the list.
  DeleteChilds();
  const BrenzoVideoContentAPIBody body{Account().CurrentPlayerID()};
  SendAuthorised(&_loading, &BrenzoDLLManager::GetVideosDetail, body, AppSession::GameName(), QString("android"))
      .OnSuccess(&_loading, [this] { SetUpVideoContent(); })
      .OnFailure(&_loading, [this](const Failure& failure) { OnFailureFetchVideoList(failure); });
}

void VideoContent::SetUpVideoContent() {
  _scrollReports.Reset();
  _scroll.SetNormalisedPosition({0, 1});
  const std::vector<int> ids = Sdk().VideosDetailIDs();
  // The full number is set before the first load. Counting up tile by tile could reach 0 early if
  // an image answered at once. With three videos it runs 3, 2, 1, 0, and the last answer shows the
  // list.
  _thumbnailsAwaited = ids.size();
  for (const int id : ids) {
    auto* tile = Create<VideoIcon>(_videosHolder, CachedVideo(id));
    _landing.videoIcons.push_back(tile);
    const QString url = Sdk().VideoThumbnailUrl(id).value_or("");
    Downloads().LoadImage(&_loading, url, kThumbnailVersion, [this, tile](const QImage& thumbnail) {
      tile->SetThumbnail(thumbnail);
      if (--_thumbnailsAwaited == 0) OnListReady();
    });
  }
  Frame().DestroyQuestionsPanel();
  Find("EmptyNotice").SetVisible(ids.empty());
  // With no thumbnails to wait for, no callback would ever show the panel.
  if (ids.empty()) OnListReady();
}

void VideoContent::OnListReady() {
  HomeGameScreenTweens::loadThePanels();
  ReportFrom(BrenzoScreenNames::HomeScreen, EventName::VideoScreen_Reached);
  Session().previousScreen = BrenzoScreenNames::VideoContentScreen;
}

void VideoContent::OnFailureFetchVideoList(const Failure& failure) {
  _landing.CloseContent();
  ReportFailure("GetVideosDetail", failure);
}

void VideoContent::BackButtonEvent() {
  _scroll.Call("cancelFlick");
  _scrollReports.Reset();
  ReportFrom(BrenzoScreenNames::VideoContentScreen, EventName::VideoScreen_btn_back);
  DeleteChilds();
}

void VideoContent::DeleteChilds() {
  // The image callbacks hold plain pointers to the tiles, as does the landing's videoIcons. Both
  // must be gone before the tiles are destroyed.
  _loading.EndAll();
  _landing.videoIcons.clear();
  _videosHolder.DestroyChildren();
}

}  // namespace brenzo
