#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <QLatin1String>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/scene/PixelGrid.h"
#include "engine/scene/Stage.h"
#include "engine/scene/WholePixels.h"
#include "tests/support/driver/SceneProbe.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/Journey.h"

namespace brenzo {
namespace {

// Window sizes that a family gets by dragging a window's corner, odd and even.
const std::vector<QSize> kPortraitSizes = {{540, 960}, {601, 1077}, {541, 961}, {599, 1001}};

// Pixels of a line that may differ from the screen drawn without its pictures.
constexpr int kStrayPixels = 6;
// Levels of a channel by which a pixel differs from the same pixel drawn without the pictures. What moves is hidden,
// and so the two frames are alike but for a fault.
constexpr int kChanged = 40;
// Mean levels by which the window's edge may differ from the line just inside it, as the scenery runs on.
constexpr double kEdgeLine = 24;

int Change(QRgb was, QRgb is) {
  return std::max(
      {std::abs(qRed(was) - qRed(is)), std::abs(qGreen(was) - qGreen(is)), std::abs(qBlue(was) - qBlue(is))});
}

// What moves by itself, unseen while the screen is compared with itself drawn otherwise, so that both frames are alike:
// the tracing menu's butterflies, rays and mascot, and the home screen's rays.
const QStringList kMovers = {"Wanderer", "Butterfly", "Rays", "MascotPlace"};

bool IsA(const QObject* object, const char* kitType) {
  for (const QMetaObject* type = object->metaObject(); type; type = type->superClass()) {
    if (QLatin1String(type->className()).startsWith(QLatin1String(kitType) + QLatin1String("_QMLTYPE"))) return true;
  }
  return false;
}

// Lets what moves by itself draw nothing for as long as it lives. It stays visible and goes on moving, and so what is
// shown again over it is shown still.
class MoversUnseen {
 public:
  MoversUnseen() { Visit(Stage::Current().Window().contentItem()); }
  ~MoversUnseen() {
    for (const auto& [mover, opacity] : _movers) mover->setOpacity(opacity);
  }

 private:
  void Visit(QQuickItem* item) {
    if (!item->isVisible()) return;
    if (kMovers.contains(item->objectName())) {
      _movers.emplace_back(item, item->opacity());
      item->setOpacity(0);
      return;
    }
    for (QQuickItem* child : item->childItems()) Visit(child);
  }

  std::vector<std::pair<QQuickItem*, double>> _movers;
};

// Where a hard edge of something drawn lies exactly on the middles of a line of pixels, the window and a picture drawn
// once, which is drawn the other way up, settle the tie on opposite sides of the edge; the Play card's picture does so
// at a ratio of 1.5 at the window's first size. Those pixels of that line may differ.
class Ties {
 public:
  Ties(const QSize& pixels, const QSizeF& ratio) : _width(pixels.width()), _tied(pixels.width() * pixels.height()) {
    Visit(Stage::Current().Window().contentItem(), ratio);
  }

  bool At(int x, int y) const { return _tied[y * _width + x]; }

 private:
  static bool OnMiddles(double at) { return std::abs(at - std::floor(at) - 0.5) < 1e-6; }

  void Visit(QQuickItem* item, const QSizeF& ratio) {
    if (!item->isVisible()) return;
    if (item->flags().testFlag(QQuickItem::ItemHasContents)) {
      const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
      const QRectF pixels(box.x() * ratio.width(), box.y() * ratio.height(), box.width() * ratio.width(),
                          box.height() * ratio.height());
      for (const double row : {pixels.top(), pixels.bottom()}) {
        if (OnMiddles(row)) Mark(std::floor(pixels.left()), std::ceil(pixels.right()), row, row + 1);
      }
      for (const double column : {pixels.left(), pixels.right()}) {
        if (OnMiddles(column)) Mark(column, column + 1, std::floor(pixels.top()), std::ceil(pixels.bottom()));
      }
    }
    for (QQuickItem* child : item->childItems()) Visit(child, ratio);
  }

  void Mark(double left, double right, double top, double bottom) {
    const int height = static_cast<int>(_tied.size()) / _width;
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(height, static_cast<int>(bottom)); ++y) {
      for (int x = std::max(0, static_cast<int>(left)); x < std::min(_width, static_cast<int>(right)); ++x) {
        _tied[y * _width + x] = true;
      }
    }
  }

  int _width;
  std::vector<bool> _tied;
};

// Lets the still pictures, the pictures drawn once and the parts of them shown again fall back to the items that they
// show, as on the software renderer. What they hold is then drawn in its place each frame, and a picture that lies a
// row or a column off, doubles or drops one, or leaves a seam differs from it. A picture in place stays, as it lies
// within half a pixel of a source that may rest between pixels, and so is checked by its place.
class PicturesOff {
 public:
  // What it turns off is found first, as a layer turned off takes its effect out of the scene.
  PicturesOff() {
    Visit(Stage::Current().Window().contentItem());
    for (QObject* layer : _layers) layer->setProperty("enabled", false);
    for (QQuickItem* picture : _pictures) picture->setProperty("active", false);
    for (QQuickItem* holder : _clipping) holder->setClip(false);
  }
  ~PicturesOff() {
    for (QObject* layer : _layers) layer->setProperty("enabled", true);
    for (QQuickItem* picture : _pictures) picture->setProperty("active", true);
    for (QQuickItem* holder : _clipping) holder->setClip(true);
  }

 private:
  void Visit(QQuickItem* item) {
    if (!item->isVisible()) return;
    if (auto* layer = item->property("layer").value<QObject*>(); layer && layer->property("enabled").toBool()) {
      _layers.push_back(layer);
    }
    // A part shown again goes with the picture that it shows.
    if (IsA(item, "DrawnOnce") && item->property("active").toBool()) {
      _pictures.push_back(item);
      // A picture drawn once may be cut short where it lies in a still picture, and a part shown again show the
      // rest over what moves; drawn as items, it is drawn whole.
      if (item->parentItem()->clip()) _clipping.push_back(item->parentItem());
    }
    for (QQuickItem* child : item->childItems()) Visit(child);
  }

  std::vector<QObject*> _layers;
  std::vector<QQuickItem*> _pictures;
  std::vector<QQuickItem*> _clipping;
};

// Each picture in place lies on whole pixels, within half a pixel of its source, with its margin, and shows its
// texture pixel for pixel.
void ExpectPicturesInPlace(QQuickItem* item, const QSizeF& ratio) {
  if (!item->isVisible()) return;
  if (IsA(item, "PictureInPlace")) {
    auto* source = item->property("source").value<QQuickItem*>();
    const double margin = item->property("margin").toDouble();
    const QRectF wanted =
        source->mapRectToScene(QRectF(-margin, -margin, source->width() + 2 * margin, source->height() + 2 * margin));
    for (QQuickItem* drawn : item->childItems()) {
      if (!drawn->inherits("QQuickShaderEffectSource")) continue;
      const QRectF is = drawn->mapRectToScene(QRectF(0, 0, drawn->width(), drawn->height()));
      const auto whole = [&](const char* side, double at, double pixels) {
        EXPECT_NEAR(at * pixels, std::round(at * pixels), 1e-3)
            << side << " of " << SceneProbe::PathOf(source).toStdString();
      };
      const auto nearSource = [&](const char* side, double at, double want, double pixels) {
        whole(side, at, pixels);
        EXPECT_LE(std::abs(at - want) * pixels, 0.5 + 1e-3)
            << side << " of " << SceneProbe::PathOf(source).toStdString();
      };
      nearSource("left", is.left(), wanted.left(), ratio.width());
      nearSource("top", is.top(), wanted.top(), ratio.height());
      whole("right", is.right(), ratio.width());
      whole("bottom", is.bottom(), ratio.height());
      const QSize texture = drawn->property("textureSize").toSize();
      const double devicePixels = drawn->window()->effectiveDevicePixelRatio();
      EXPECT_EQ(QSize(TexturePixels(texture.width(), devicePixels), TexturePixels(texture.height(), devicePixels)),
                QSize(qRound(is.width() * ratio.width()), qRound(is.height() * ratio.height())))
          << "the texture of " << SceneProbe::PathOf(source).toStdString();
    }
  }
  for (QQuickItem* child : item->childItems()) ExpectPicturesInPlace(child, ratio);
}

class WholePixelsJourney : public Journey {
 protected:
  // In each orientation, reaches the screen and looks at it at each size.
  void AtEverySize(const QString& screen, const std::function<void()>& reach) {
    if (NotAtThisRatio()) GTEST_SKIP() << kNotAtThisRatio;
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
    const MoversUnseen still;
    const QImage shown = ui.Picture().convertToFormat(QImage::Format_RGB32);
    const QImage items = [] {
      const PicturesOff off;
      return Stage::Current().Window().grabWindow().convertToFormat(QImage::Format_RGB32);
    }();
    ASSERT_EQ(shown.size(), items.size());
    const int width = shown.width();
    const int height = shown.height();
    const QSizeF ratio = PixelGrid::RatioOf(Stage::Current().Window());
    const Ties ties(shown.size(), ratio);
    std::vector<int> columns(width), rows(height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (Change(shown.pixel(x, y), items.pixel(x, y)) <= kChanged || ties.At(x, y)) continue;
        ++columns[x];
        ++rows[y];
      }
    }
    const auto worst = [](const std::vector<int>& lines) {
      return static_cast<int>(std::max_element(lines.begin(), lines.end()) - lines.begin());
    };
    const int column = worst(columns);
    const int row = worst(rows);
    // A column doubled or dropped, a seam or a row of scenery differs along every edge that it runs by. A few pixels
    // may differ where a butterfly's box crosses the soft edge of a picture in front of it: the part shown again over
    // the box blends that edge a second time where the butterfly is not.
    EXPECT_LE(columns[column], kStrayPixels)
        << "column " << column << " differs from the screen drawn without its pictures";
    EXPECT_LE(rows[row], kStrayPixels) << "row " << row << " differs from the screen drawn without its pictures";

    ExpectPicturesInPlace(Stage::Current().Window().contentItem(), ratio);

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

// At every size, with what moves hidden, the screen looks as it does with its still pictures, its pictures drawn once
// and the parts of them shown again drawn as items each frame; each picture in place lies on whole pixels within half
// a pixel of its source; and no line runs along the window's edges.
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
