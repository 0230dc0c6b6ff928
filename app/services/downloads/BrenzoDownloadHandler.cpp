/*
 * Serves picture requests from a queue with a single routine, which looks for a stored copy first
 * and downloads when there is none. Complete ends a request in either case, and also when it is
 * given up, so the queue and the state change together in one place. The same class writes files
 * for other services, and the connection check informs the user as a side effect.
 */
#include "app/services/downloads/BrenzoDownloadHandler.h"

#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/downloads/BrenzoImageCache.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "engine/network/Http.h"
#include "engine/storage/Files.h"
#include "sdk/core/BrenzoError.h"

namespace brenzo {

void BrenzoDownloadHandler::LoadImage(const Owner* owner, const QString& url, int version, ImageCallback callback) {
  // An empty callback is left unwrapped, so that the test in Complete still recognises it.
  if (callback) callback = owner->Guard(std::move(callback));
  _downloadQueue.push_back({url, version, std::move(callback)});
  // A running routine finds the new request by itself; a second one would serve the same front
  // entry twice.
  if (!_serving.IsRunning()) _serving = Start(ServeQueue());
}

void BrenzoDownloadHandler::DisposeAllCache() {
  if (_curState == BrenzoDownloadState::kDone) return;
  _serving.Stop();
  // The new routine waits a frame before it touches the queue, so Complete removes the abandoned
  // request first. Starting it before Complete also means that a callback which asks for another
  // picture finds a routine running.
  _serving = Start(ServeQueue());
  Complete({});
}

Routine BrenzoDownloadHandler::ServeQueue() {
  do {
    co_await NextFrame();
    // The queue can be empty here when DisposeAllCache has just removed the last request.
    if (_downloadQueue.empty()) co_return;
    _curState = BrenzoDownloadState::kStarted;
    const HttpRequest request{.url = _downloadQueue.front().url};
    const int version = _downloadQueue.front().version;
    const BrenzoImageCache cache(request.url);
    Log::Info(request.url);

    QImage image = IsWebAddress(request.url) ? cache.Load(version) : QImage();
    if (image.isNull()) {
      _curState = BrenzoDownloadState::kDownloading;
      const HttpResponse response = co_await Web().Send(request);
      // Says that the request has ended, not that it succeeded; a failed response passes through
      // this state too.
      _curState = BrenzoDownloadState::kDownloaded;
      if (response.Succeeded() && image.loadFromData(response.body)) {
        cache.Store(image, version);
      } else {
        Log::Warning("Could not load the picture " + request.url + " " + response.error);
      }
    }
    Complete(image);
  } while (!_downloadQueue.empty());
}

void BrenzoDownloadHandler::Complete(const QImage& image) {
  // The request leaves the queue and the state is set before the callback runs, so a callback may
  // call LoadImage or DisposeAllCache without disturbing the entry just served.
  const ImageCallback callback = std::move(_downloadQueue.front().callback);
  _downloadQueue.pop_front();
  _curState = BrenzoDownloadState::kDone;
  if (callback) CallSafely([&] { callback(image); });
}

void BrenzoDownloadHandler::IsInternetAvailable(const std::function<void(bool)>& callback) const {
  const bool isOnline = HasInternetConnection();
  if (isOnline) Log::Info("Brenzodownloadhandler:: IsInternetAvailable:: ");
  if (callback) callback(isOnline);
}

void BrenzoDownloadHandler::WriteFileToDisk(const QString& path, const QByteArray& bytes,
                                            const std::function<void()>& done) {
  if (!path.isEmpty() && !bytes.isEmpty() && Files::Write(path, bytes) && done) done();
}

void BrenzoDownloadHandler::WriteFileToDisk(const QString& path, const QString& text,
                                            const std::function<void()>& done) {
  // An empty text becomes empty content, so nothing is written and the action does not run.
  WriteFileToDisk(path, text.toUtf8(), done);
}

BrenzoDownloadHandler& Downloads() { return PerRun<BrenzoDownloadHandler>(); }

// Each call made offline plays the sound and shows the message again, so asking repeatedly repeats
// both.
bool HasInternetConnection() {
  if (ThisDevice().IsReachable()) return true;
  Audio().Play("generalError");
  BrenzoError::ThrowBrenzoError("Please check your internet connection.", "No internet connection found", false);
  if (BrenzoWorkingScreen* overlay = BrenzoWorkingScreen::Instance()) overlay->ToggleWorkingScreen(false);
  return false;
}

}  // namespace brenzo
