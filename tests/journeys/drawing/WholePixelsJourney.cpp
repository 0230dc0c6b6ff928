#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/scene/Stage.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/Journey.h"

namespace brenzo {
namespace {

// Window sizes that a family gets by dragging a window's corner, odd and even.
const std::vector<QSize> kPortraitSizes = {{540, 960}, {601, 1077}, {541, 961}, {599, 1001}};

// Levels of a channel by which a pixel differs from the same pixel drawn without the pictures.
constexpr int kChanged = 40;
// A line that differs over this share of its length is a column doubled or dropped, a seam or a row of scenery.
constexpr double kLineShare = 0.25;
// Mean levels by which the window's edge may differ from the line just inside it, as the scenery runs on.
constexpr double kEdgeLine = 24;

int Change(QRgb was, QRgb is) {
  return std::max(
      {std::abs(qRed(was) - qRed(is)), std::abs(qGreen(was) - qGreen(is)), std::abs(qBlue(was) - qBlue(is))});
}

// Turns every still picture off, so that what it holds is drawn in its place each frame: the pictures drawn once
// and the parts shown again in it then lie over the window itself.
class StillPicturesOff {
 public:
  // What it turns off is found first, as a layer turned off takes its effect out of the scene.
  StillPicturesOff() {
    Visit(Stage::Current().Window().contentItem());
    for (QObject* layer : _layers) layer->setProperty("enabled", false);
  }
  ~StillPicturesOff() {
    for (QObject* layer : _layers) layer->setProperty("enabled", true);
  }

 private:
  void Visit(QQuickItem* item) {
    if (!item->isVisible()) return;
    if (auto* layer = item->property("layer").value<QObject*>(); layer && layer->property("enabled").toBool()) {
      _layers.push_back(layer);
    }
    for (QQuickItem* child : item->childItems()) Visit(child);
  }

  std::vector<QObject*> _layers;
};

class WholePixelsJourney : public Journey {
 protected:
  // In each orientation, reaches the screen and looks at it at each size.
  void AtEverySize(const QString& screen, const std::function<void()>& reach) {
    if (QGuiApplication::platformName() == "offscreen" &&
        qGuiApp->devicePixelRatio() != std::round(qGuiApp->devicePixelRatio())) {
      GTEST_SKIP() << "families see fractional device pixel ratios through the graphics path, in a real window";
    }
    for (const bool portrait : {true, false}) {
      SCOPED_TRACE(portrait ? "portrait" : "landscape");
      settings["IsPortraitMode"] = portrait;
      reach();
      for (const QSize portraitSize : kPortraitSizes) {
        const QSize size = portrait ? portraitSize : portraitSize.transposed();
        SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        ui.ResizeWindow(size);
        // The still picture is then shown as an ordinary picture.
        ui.Wait(1);
        Look();
        KeepShot(ui, QString("%1-%2x%3").arg(screen).arg(size.width()).arg(size.height()));
      }
      Quit();
    }
  }

  void Look() {
    const QImage shown = ui.Picture().convertToFormat(QImage::Format_RGB32);
    const QImage items = [] {
      const StillPicturesOff off;
      return Stage::Current().Window().grabWindow().convertToFormat(QImage::Format_RGB32);
    }();
    ASSERT_EQ(shown.size(), items.size());
    const int width = shown.width();
    const int height = shown.height();
    std::vector<int> columns(width), rows(height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (Change(shown.pixel(x, y), items.pixel(x, y)) <= kChanged) continue;
        ++columns[x];
        ++rows[y];
      }
    }
    const auto worst = [](const std::vector<int>& lines) {
      return static_cast<int>(std::max_element(lines.begin(), lines.end()) - lines.begin());
    };
    const int column = worst(columns);
    const int row = worst(rows);
    EXPECT_LE(columns[column], height * kLineShare)
        << "column " << column << " differs from the screen drawn without its still picture";
    EXPECT_LE(rows[row], width * kLineShare)
        << "row " << row << " differs from the screen drawn without its still picture";

    const auto edge = [&shown](QPoint from, QPoint inward, QPoint along, int length) {
      double total = 0;
      for (int i = 0; i < length; ++i) {
        const QPoint at = from + along * i;
        total += Change(shown.pixel(at), shown.pixel(at + inward));
      }
      return total / length;
    };
    EXPECT_LE(edge({0, 0}, {1, 0}, {0, 1}, height), kEdgeLine) << "a line along the left edge";
    EXPECT_LE(edge({width - 1, 0}, {-1, 0}, {0, 1}, height), kEdgeLine) << "a line along the right edge";
    EXPECT_LE(edge({0, 0}, {0, 1}, {1, 0}, width), kEdgeLine) << "a line along the top edge";
    EXPECT_LE(edge({0, height - 1}, {0, -1}, {1, 0}, width), kEdgeLine) << "a line along the bottom edge";
  }
};

// The pictures that are drawn once and shown pixel for pixel lie on the window's whole pixels at every size, and the
// screen looks as it would with its items drawn each frame.
TEST_F(WholePixelsJourney, HomeLooksAsItsItemsAtEverySize) {
  SignIn({.children = {{}}});
  AtEverySize("whole-pixels-home", [this] {
    Launch();
    ReachHome(ui);
  });
}

TEST_F(WholePixelsJourney, GetStartedLooksAsItsItemsAtEverySize) {
  AtEverySize("whole-pixels-get-started", [this] {
    Launch();
    ui.WaitUntilTappable("GetStarted/ContinueButton");
  });
}

TEST_F(WholePixelsJourney, TheTracingMenuLooksAsItsItemsAtEverySize) {
  SignIn({.children = {{.subject = "preschool", .grade = 100}}});
  AtEverySize("whole-pixels-tracing-menu", [this] {
    Launch();
    ReachHome(ui);
    ui.Tap("HomePanel/LearningButton");
    ui.WaitUntilTappable("MainMenu/LettersButton");
  });
}

}  // namespace
}  // namespace brenzo
