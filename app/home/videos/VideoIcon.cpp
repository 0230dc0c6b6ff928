/*
 * Shows one video as a button and, when pressed, reports the press and hands its copy of the video
 * to the player.
 */
#include "app/home/videos/VideoIcon.h"

#include "app/home/HomeReports.h"
#include "app/home/videos/VideoPlayerController.h"

namespace brenzo {

VideoIcon::VideoIcon(const Node& parent, const LearningVideo& video)
    : Component("app/home/videos/VideoIcon.qml", parent), _video(video) {
  Root().SetName("Video" + QString::number(video.videoID));
  Root().As<Button>().OnClick(this, &VideoIcon::PlayVideo);
  SetTitle(video.Title);
}

// The copy changes along with the button, since reports and the player take the title from it.
void VideoIcon::SetTitle(const QString& title) {
  _video.Title = title;
  Root().As<Button>().SetText(title);
}

// The image is kept as well, because the player uses it as the poster while the video loads.
void VideoIcon::SetThumbnail(const QImage& thumbnail) {
  _video.Thumbnail = thumbnail;
  Find<Picture>("Thumbnail").SetImage(thumbnail);
}

void VideoIcon::PlayVideo() {
  ReportFrom(BrenzoScreenNames::VideoContentScreen, EventName::VideoScreen_VideoBtn_Clicked,
             {{"video_title", _video.Title},
              {"video_url", _video.VideoUrl},
              {"video_length", _video.VideoLength},
              {"video_chunks", _video.NoOfChunks}});
  // Without a player the press is reported, but nothing opens.
  if (auto* player = VideoPlayerController::Instance()) player->GenerateVideoChunkURL(_video);
}

}  // namespace brenzo
