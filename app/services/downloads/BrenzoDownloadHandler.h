#pragma once

#include <deque>
#include <functional>

#include <QImage>

#include "engine/core/Owner.h"

namespace brenzo {

enum class BrenzoDownloadState { kStarted, kDownloading, kDownloaded, kDone };

// Gets the picture, or a null image when it could not be loaded.
using ImageCallback = std::function<void(const QImage&)>;

// Fetches the backend's pictures one at a time, in the order asked for, and keeps each as a file until its version
// changes.
class BrenzoDownloadHandler : private Owner {
 public:
  // Calls back exactly once, on a later frame, unless the owner has ended by then.
  void LoadImage(const Owner* owner, const QString& url, int version, ImageCallback callback);
  // Gives up on the picture under way, which counts as failed; the queue goes on.
  void DisposeAllCache();
  BrenzoDownloadState State() const { return _curState; }

  // Calls back at once with what HasInternetConnection answers.
  void IsInternetAvailable(const std::function<void(bool)>& callback = {}) const;

  // Runs the action once the file is written. With no path, no content or a failed write it does not run.
  static void WriteFileToDisk(const QString& path, const QByteArray& bytes, const std::function<void()>& done);
  static void WriteFileToDisk(const QString& path, const QString& text, const std::function<void()>& done);

 private:
  struct Request {
    QString url;
    int version = 0;
    ImageCallback callback;
  };

  Routine ServeQueue();
  void Complete(const QImage& image);

  // The request being served stays at the front until it is complete.
  std::deque<Request> _downloadQueue;
  BrenzoDownloadState _curState = BrenzoDownloadState::kDone;
  RoutineHandle _serving;
};

BrenzoDownloadHandler& Downloads();

// When the device is offline, also tells the user so and hides the busy overlay.
bool HasInternetConnection();

}  // namespace brenzo
