#include "engine/media/VideoPlayer.h"

#include <malloc.h>

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QQuickItem>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/network/HttpMessages.h"

namespace brenzo {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

class QtVideoPlayer : public VideoPlayer, private Owner {
 public:
  explicit QtVideoPlayer(const Node& surface) : _view(Node::Load("engine/media/VideoView.qml", surface)) {
    _media.setVideoOutput(_view.Item());
    if (!MainLoop().IsOnTestClock() && !QMediaDevices::defaultAudioOutput().isNull()) {
      _media.setAudioOutput(new QAudioOutput(&_media));
    }
    QObject::connect(&_media, &QMediaPlayer::mediaStatusChanged, &_media, [this](auto status) { OnStatus(status); });
    QObject::connect(&_media, &QMediaPlayer::errorOccurred, &_media, [this] { Fail(_media.errorString()); });
    if (const auto* sink = _view.Get("videoSink").value<QVideoSink*>()) {
      // An empty frame comes as a video is unloaded.
      QObject::connect(sink, &QVideoSink::videoFrameChanged, &_media, [this](const QVideoFrame& frame) {
        _hasPicture = frame.isValid();
        TellShownOnce();
      });
    }
  }

  ~QtVideoPlayer() override {
    Stop();
    // The picture goes first, while its player can still let go of it: a picture that outlives its player leaves the
    // platform's video sink half stopped, and it complains about that on standard error as the sink is freed.
    delete _view.Item();
    // The decoders leave many megabytes of freed memory behind.
    MainLoop().Defer([] { malloc_trim(0); });
  }

  void Prepare(const QString& address) override {
    Stop();
    Enter(State::Preparing);
    _media.setSource(IsWebAddress(address) ? QUrl(address) : QUrl::fromLocalFile(address));
  }

  bool IsPrepared() const override { return _state == State::Ready || _state == State::Playing; }

  void Play() override {
    if (_state != State::Ready) return;
    Enter(State::Playing);
    _pausing.Stop();
    _view.Show();
    _view.BringToFront();
    _media.play();
    TellShownOnce();
  }

  void Pause() override {
    if (_state != State::Playing) return;
    Enter(State::Ready);
    // The decoder hands each picture over on the main thread and waits for it, for 0.3 s at most. Paused meanwhile, it
    // holds up the main thread until it gives up, up to three times; and while a tap is handled, that is likely. By
    // the next frame, the main thread has taken the picture.
    _pausing = After(0, [this] { _media.pause(); });
  }

  void Stop() override {
    StopRoutines();
    Enter(State::Empty);
    _length = 0;
    _hasPicture = _toldShown = false;
    _view.Hide();
    if (!_media.source().isEmpty()) _media.setSource({});
  }

  double Position() const override {
    if (_state == State::AtEnd) return _length;
    return IsPrepared() ? static_cast<double>(_media.position()) / kMillisecondsPerSecond : 0;
  }

  double Length() const override {
    return IsPrepared() ? static_cast<double>(_media.duration()) / kMillisecondsPerSecond : _length;
  }

 private:
  enum class State { Empty, Preparing, Ready, Playing, AtEnd };

  void Enter(State state) {
    _state = state;
    _watch.Stop();
    const bool busy = state == State::Preparing || state == State::Playing;
    _realTime = busy ? MainLoop().HoldToRealTime() : nullptr;
    if (busy) _watch = Start(WatchProgress());
  }

  Routine WatchProgress() {
    for (double last = -1; Position() != last;) {
      last = Position();
      co_await Seconds(kPatienceSeconds);
    }
    Fail("it made no progress");
  }

  void OnStatus(QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::LoadedMedia && _state == State::Preparing) {
      Enter(State::Ready);
      RaiseSoon(Prepared);
    } else if (status == QMediaPlayer::EndOfMedia && IsPrepared()) {
      _length = Length();
      Enter(State::AtEnd);
      RaiseSoon(Ended);
    } else if (status == QMediaPlayer::InvalidMedia) {
      Fail("it is no video");
    }
  }

  void Fail(const QString& reason) {
    if (_state == State::Empty) return;
    Log::Warning("A video cannot be played: " + reason);
    // What was watched until now can still be asked for.
    _length = Position();
    Enter(State::AtEnd);
    if (!_failing.IsRunning()) _failing = RaiseSoon(Failed);
  }

  // The decoder puts the first picture out as it prepares, before the video plays.
  void TellShownOnce() {
    if (_state == State::Playing && _hasPicture && !std::exchange(_toldShown, true)) RaiseSoon(Shown);
  }

  RoutineHandle RaiseSoon(const Event<>& event) {
    return After(0, [&event] { event.Raise(); });
  }

  Node _view;
  QMediaPlayer _media;
  State _state = State::Empty;
  // Kept at the end, when the decoder has already forgotten its position.
  double _length = 0;
  bool _hasPicture = false;
  bool _toldShown = false;
  Loop::Hold _realTime;
  RoutineHandle _watch;
  RoutineHandle _failing;
  RoutineHandle _pausing;
};

}  // namespace

VideoPlayers::VideoPlayers() : make([](const Node& surface) { return std::make_unique<QtVideoPlayer>(surface); }) {}

std::unique_ptr<VideoPlayer> MakeVideoPlayer(const Node& surface) { return PerRun<VideoPlayers>().make(surface); }

}  // namespace brenzo
