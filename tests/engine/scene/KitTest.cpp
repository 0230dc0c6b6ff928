/*
 * Taps, types and drags on a sheet of controls through the window and checks what the controls
 * report and how they look. Tests tie handlers to an Owner, send input through the driver and
 * compare what the handlers counted. Two tests also make QML objects in place: one uses a plain
 * label to measure an even one, the other reads the theme's colours to work out contrasts.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Kit : public SceneTest {
 protected:
  // Two taps so close in time that Qt takes them for a double click.
  void DoubleTap(const Node& control, bool byTouch) {
    // Made once and used again by later calls.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    QWindow* window = &stage->Window();
    // The events below go to a bare point in the window, whatever lies there, so the control has
    // to be reachable first.
    ui.WaitUntilTappable(control.Name());
    const QPoint point = control.Item()->mapToScene(control.Item()->boundingRect().center()).toPoint();
    // Qt reports the second press of a quick pair as a double click as well, and a control must
    // not lose a tap over it.
    if (!byTouch) return QTest::mouseDClick(window, Qt::LeftButton, {}, point);
    for (int tap = 0; tap < 2; ++tap) {
      // The temporary sends its event at the end of the statement, so press and release arrive as
      // two events.
      QTest::touchEvent(window, screen).press(0, point);
      QTest::touchEvent(window, screen).release(0, point);
    }
  }

  Node sheet = Node::Load("tests/engine/scene/KitSheet.qml", LayerNode(Layer::MenuPanels));
  Owner owner;
};

TEST_F(Kit, AButtonReactsOnlyWhileInteractableSwitchedOnAndUncovered) {
  int clicks = 0;
  const auto play = sheet.Find<Button>("Play");
  play.OnClick(&owner, [&] { ++clicks; });
  ui.Tap("Play");
  play.SetSwitchedOn(false);
  // A tap on a control that is off goes through without an error and is merely ignored, unlike one
  // on a covered control, which throws.
  ui.Tap("Play");
  play.SetSwitchedOn(true);
  play.SetInteractable(false);
  ui.Tap("Play");
  play.SetInteractable(true);
  EXPECT_EQ(clicks, 1);

  sheet.Find("Dialog").Show();
  KeepShot(ui, "kit-dialog");
  EXPECT_THAT(ui.Obstacle("Play").value_or("").toStdString(), HasSubstr("covered by MenuPanels/Sheet/Dialog"));
  // With no patience the driver gives up at once instead of waiting for the dialog to go.
  EXPECT_THROW(ui.Tap("Play", 0), DriverError);
  EXPECT_FALSE(ui.Obstacle("Sheet/Ok"));
}

TEST_F(Kit, FormsTakeAnyTextTabAndEnter) {
  bool submitted = false;
  sheet.Find<Field>("Password").OnSubmit(&owner, [&] { submitted = true; });
  ui.Type("Name", "first");
  // Typing replaces what the field held, and the angle brackets have to stay plain text.
  ui.Type("Name", "Åsa <b>");
  // From here only keys are used: Tab leads from Name to Password, Return submits there, the next
  // Tab leads to Terms and Return ticks it.
  ui.PressKey(Qt::Key_Tab);
  ui.PressKey(Qt::Key_X);
  ui.PressKey(Qt::Key_Return);
  ui.PressKey(Qt::Key_Tab);
  ui.PressKey(Qt::Key_Return);
  EXPECT_EQ(ui.Text("Name"), "Åsa <b>");
  EXPECT_EQ(ui.Text("Password"), "x");
  EXPECT_TRUE(submitted);
  EXPECT_TRUE(sheet.Find<Toggle>("Terms").IsOn());
}

TEST_F(Kit, AQuickDoubleTapIsTwoTapsByMouseAndByTouch) {
  for (const bool byTouch : {false, true}) {
    SCOPED_TRACE(byTouch ? "touch" : "mouse");
    // Made anew for each round, so that the first round's handlers are gone when its counters are.
    Owner listener;
    int clicks = 0;
    sheet.Find<Button>("Play").OnClick(&listener, [&] { ++clicks; });
    DoubleTap(sheet.Find("Play"), byTouch);
    EXPECT_EQ(clicks, 2);

    std::vector<bool> ticks;
    const auto terms = sheet.Find<Toggle>("Terms");
    terms.On("activated", &listener, [&] { ticks.push_back(terms.IsOn()); });
    DoubleTap(terms, byTouch);
    // Two taps tick and untick, which also leaves the toggle off for the next round.
    EXPECT_THAT(ticks, ElementsAre(true, false));
  }
}

TEST_F(Kit, ADialogKeepsTheKeyboardFromTheFormBeneathAndTakesNoKeysOnceClosed) {
  int submits = 0;
  int oks = 0;
  const auto password = sheet.Find<Field>("Password");
  password.OnSubmit(&owner, [&] { ++submits; });
  sheet.Find<Button>("Ok").OnClick(&owner, [&] { ++oks; });
  ui.Type("Password", "secret");

  sheet.Find("Dialog").Show();
  ui.PressKey(Qt::Key_Return);
  // Asking for focus beneath the open dialog must not let keys through: the text stays as it was
  // and nothing is submitted.
  password.Focus();
  ui.PressKey(Qt::Key_X);
  ui.PressKey(Qt::Key_Return);
  // Tabbing on and back must not lead out of the dialog into the form.
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
    ui.PressKey(key);
    ui.PressKey(Qt::Key_Return);
  }
  EXPECT_EQ(oks, 3);

  sheet.Find("Dialog").Hide();
  ui.PressKey(Qt::Key_Return);
  // The count stands, so the closed dialog's button no longer answers to Return.
  EXPECT_EQ(oks, 3);
  EXPECT_EQ(submits, 0);
  EXPECT_EQ(ui.Text("Password"), "secret");
  ui.PressKey(Qt::Key_Tab);
  // Focus must not stay behind on something in the closed dialog, where the user could not see it.
  EXPECT_TRUE(stage->Window().activeFocusItem()->isVisible());
}

TEST_F(Kit, ChoicesExcludeEachOtherAndReportChangesMadeByCode) {
  std::vector<bool> changes;
  sheet.Find<Toggle>("math").OnChanged(&owner, [&](bool on) { changes.push_back(on); });
  // Set by code, this reports true; the tap on the other choice then turns it off and reports
  // false.
  sheet.Find<Toggle>("math").SetOn(true);
  ui.Tap("prog");
  EXPECT_THAT(changes, ElementsAre(true, false));
  KeepShot(ui, "kit");
}

TEST_F(Kit, AHandleOnlySliderMovesOnlyByItsHandle) {
  const auto gate = sheet.Find<Slider>("Gate");
  // Neither a tap in the middle nor a drag from there may move it. Places are fractions of the
  // control's box, so 0.05 below takes hold of the handle at its start.
  ui.Tap("Gate");
  ui.Drag("Gate", {{0.5, 0.5}, {1, 0.5}});
  EXPECT_EQ(gate.Value(), 0);
  ui.Drag("Gate", {{0.05, 0.5}, {1, 0.5}});
  EXPECT_EQ(gate.Value(), 1);
}

TEST_F(Kit, AnEvenLabelWrapsAsNarrowAsItsLinesAllowAndFollowsItsText) {
  QQmlComponent maker(qmlEngine(sheet.Item()));
  // Both labels start at the same width. The plain one serves as a ruler: set to a width, it tells
  // how many lines the text takes there.
  maker.setData(
      "import QtQuick\nimport Kit\nItem {\n"
      "  property Item even: EvenLabel { width: 808 }\n"
      "  property Item plain: Label { width: 808 }\n}",
      {});
  std::unique_ptr<QObject> labels(maker.create());
  ASSERT_TRUE(labels) << maker.errorString().toStdString();
  auto* even = labels->property("even").value<QQuickItem*>();
  auto* plain = labels->property("plain").value<QQuickItem*>();
  // How many lines a plain label of the width takes.
  const auto lines = [&](double width) {
    plain->setWidth(width);
    return plain->property("lineCount").toInt();
  };
  const struct {
    const char* text;
    int lines;
  } cases[] = {
      {"All done!", 1},
      // At its whole width, a plain label leaves the last word alone.
      {"To continue, drag the key all the way to the right.", 2},
      {"That's not it. Please ask a grown-up to drag the key all the way.", 2},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    // Changed after the label is made, as a translated text is.
    even->setProperty("text", text);
    plain->setProperty("text", text);
    // The even label narrows its text by equal padding on both sides: an inset of 100 would leave
    // 808 - 2 * 100 = 608.
    const double inset = even->property("leftPadding").toDouble();
    EXPECT_EQ(even->property("rightPadding").toDouble(), inset);
    EXPECT_EQ(even->property("lineCount").toInt(), expected);
    ASSERT_EQ(lines(808), expected);
    // A single line has nothing to even out, so it keeps the whole width and the checks below do
    // not apply.
    if (expected == 1) {
      EXPECT_EQ(inset, 0);
      continue;
    }
    EXPECT_GT(inset, 50);
    // As narrow as it goes: a little narrower would take another line.
    EXPECT_EQ(lines(808 - 2 * inset), expected);
    // Four units less must break the text anew, so the inset is within two units a side of the
    // most it could be.
    EXPECT_GT(lines(808 - 2 * inset - 4), expected);
  }
}

// Text 4.5:1 on the faces it is drawn on, and lines and marks that carry meaning 3:1.
TEST_F(Kit, TextAndMarksStandOutFromWhatTheyAreDrawnOn) {
  QQmlComponent themeReader(qmlEngine(sheet.Item()));
  // Holding the theme in a property of a QML object lets C++ read its colours by name.
  themeReader.setData("import QtQuick\nimport Kit\nQtObject { property var theme: Theme }", {});
  std::unique_ptr<QObject> reader(themeReader.create());
  ASSERT_TRUE(reader) << themeReader.errorString().toStdString();
  const auto* theme = reader->property("theme").value<QObject*>();
  const auto colour = [&](const char* name) { return theme->property(name).value<QColor>(); };

  QColor idleDot;
  for (const Node& dot : sheet.Find("Dots").Children()) {
    // Children without an index are passed over; the first dot gives the colour.
    if (dot.Has("index") && dot.Get("index").toInt() == 0) idleDot = dot.Get("color").value<QColor>();
  }
  // The edge is the border of the control's background. It is read through properties because Qt
  // has no public C++ type for a border.
  const QColor fieldEdge = sheet.Find("Name")
                               .Item()
                               ->property("background")
                               .value<QQuickItem*>()
                               ->property("border")
                               .value<QObject*>()
                               ->property("color")
                               .value<QColor>();

  const QVariantMap tones = theme->property("tones").toMap();
  // With no tones the loop below would pass without checking anything.
  ASSERT_FALSE(tones.isEmpty());
  for (const auto& [name, tone] : tones.asKeyValueRange()) {
    const QVariantMap parts = tone.toMap();
    EXPECT_GE(Contrast(parts["text"].value<QColor>(), parts["face"].value<QColor>()), 4.5) << name.toStdString();
  }
  const struct {
    QColor fore;
    QColor ground;
    double least;
    const char* what;
  } pairs[] = {
      {colour("softInk"), colour("white"), 4.5, "soft text on a card"},
      {colour("softInk"), colour("cream"), 4.5, "soft text on a page"},
      {colour("softInk"), colour("sand"), 4.5, "soft text on a plain face"},
      {sheet.Find("Error").Get("color").value<QColor>(), colour("white"), 4.5, "an error on a card"},
      {fieldEdge, colour("white"), 3, "a field's edge"},
      {idleDot, colour("cream"), 3, "a page dot"},
      {idleDot, colour("white"), 3, "a page dot on a card"},
  };
  for (const auto& [fore, ground, least, what] : pairs) EXPECT_GE(Contrast(fore, ground), least) << what;
}

}  // namespace
}  // namespace brenzo
