// An empty Qt Quick window of the app's size, which says when it has drawn. With --ambient it draws one opaque picture
// over the whole window at the pace of the app's ambient motion, as the app draws it: the least that a frame of the app
// can cost. --landscape turns the window.

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string_view>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "bench/empty-window/WholePicture.h"
#include "engine/core/Loop.h"
#include "engine/scene/BackToFront.h"
#include "launcher/SoftwareGl.h"

namespace {

bool HasOption(int argc, char** argv, std::string_view option) {
  return std::find(argv, argv + argc, option) != argv + argc;
}

}  // namespace

int main(int argc, char** argv) {
  const bool ambient = HasOption(argc, argv, "--ambient");
  // With as many of the software renderer's threads as the app has.
  if (ambient) brenzo::LimitSoftwareGlThreads();
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { width: 540; height: 960 }");
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  if (HasOption(argc, argv, "--landscape")) window->resize(window->size().transposed());

  std::unique_ptr<brenzo::WholePicture> picture;
  QTimer ambientFrames;
  if (ambient) {
    brenzo::DrawBackToFront(*window);
    picture = std::make_unique<brenzo::WholePicture>(window->contentItem());
    picture->setSize(window->size());
    ambientFrames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ambientFrames, &QTimer::timeout, picture.get(), [&picture] { picture->update(); });
    ambientFrames.start(std::chrono::milliseconds(qRound(brenzo::Loop::kAmbientFrameSeconds * 1000)));
  }
  QObject::connect(
      window, &QQuickWindow::frameSwapped, &application, [] { std::cerr << "The first picture is on screen\n"; },
      Qt::SingleShotConnection);
  window->show();
  return QGuiApplication::exec();
}
