/*
 * Turns question text with variables and picture tokens into sprite tags, then lays those out and
 * draws them in labels. FormatQuestionText fills in the variables and chooses pictures,
 * SpriteTextLayout splits the result into lines, and SpriteLabel shows it at a size that fits.
 * Picture choices are remembered between calls until ResetForNextQuestion, so the order of calls
 * within a test affects what it sees. The random seed is fixed to make those choices repeatable.
 */
#include <QBuffer>
#include <QRegularExpression>

#include "app/questions/sprite-text/BrenzoSpriteManager.h"
#include "app/questions/sprite-text/SpriteLabel.h"
#include "app/questions/sprite-text/SpriteNames.h"
#include "app/questions/sprite-text/SpriteTextLayout.h"
#include "app/questions/sprite-text/Underline.h"
#include "engine/core/Random.h"
#include "sdk/core/records/Question.h"
#include "sdk/manager/SdkCache.h"
#include "sdk/storage/AssetBundle.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using namespace BrenzoSpriteManager;
using testing::ElementsAre;

class SpriteText : public SceneTest {
 protected:
  SpriteText() {
    Random::Seed(1);
    // The grade decides whether the CROC tokens become sprites or plain comparison signs.
    Cache().currentPlayer.emplace().Grade = 2;
    question.varVals = {{"X", "3"}, {"Y", "12"}, {"Z", "0"}, {"W", "1.5"}};
  }

  // The formatted text, with each tag as [sprite].
  QString Format(const QString& text, const QStringList& categories = {"fruitMedium+"}) {
    // The asset's name is matched but not captured, so tests that care about it call
    // FormatQuestionText directly.
    static const QRegularExpression kTag(R"re(<sprite="Brenzo/\w+" name="(\w+)">)re");
    return FormatQuestionText(text, categories, question).replace(kTag, "[\\1]");
  }

  // How many words and sprites each line has, in a box that many font sizes wide.
  std::vector<int> LineLengths(const QString& text, double width) {
    std::vector<int> lengths;
    // The width is measured in font sizes, so the results do not hang on a pixel size.
    const SpriteTextLayout layout(FormatQuestionText(text, {"fruitMedium"}, question), QFont("Andika"));
    for (const auto& line : layout.Lines(width)) lengths.push_back(static_cast<int>(line.pieces.size()));
    return lengths;
  }

  SpriteLabel NewLabel(const QString& text, QSizeF size) {
    const auto label = Node::Load<SpriteLabel>("app/questions/sprite-text/SpriteLabel.qml", page);
    label.SetSize(size);
    label.SetPosition({});
    label.SetText(text);
    return label;
  }

  Question question;
  // Initialized after the SceneTest base and before the constructor's body, so it may use the
  // scene but not the seed set there.
  Node page = Node::Load("tests/app/hints/HintPanel.qml", LayerNode(Layer::MenuPanels));
};

TEST_F(SpriteText, ReplacesTokensAndVariables) {
  // Variables are replaced inside words as well, but a lower-case x is left alone. Before PACKAGE,
  // the digits or variable right next to it choose the sprite, so 1Y keeps its 1 and 02 its 0.
  // Before PICTURE, the variable is how many to draw: 3 gives three, 0 none and 1.5 one, while the
  // unknown A stays as text. A category number with no category gives a blank. Where one sprite's
  // name begins another's, the longer one wins.
  const std::pair<const char*, const char*> cases[] = {
      {"a plain text", "a plain text"},
      {"X + Y in a boX", "3 + 12 in a bo3"},
      {"3PACKAGE0 a12PACKAGE0 1YPACKAGE0", "[fruitMedium3] a[fruitMedium12] 1[fruitMedium12]"},
      {"02PACKAGE0 3PACKAGE4 ab3PACKAGE?", "0[fruitMedium2] [BLANKsmall] ab[BLANKsmall]"},
      {"PACKAGE0 PICTURE", "[BLANKsmall] [BLANKsmall]"},
      {"XPICTURE0|ZPICTURE0|WPICTURE0|APICTURE0",
       "[fruitMedium1][fruitMedium1][fruitMedium1]||[fruitMedium1]|A[fruitMedium1]"},
      {"moneyTHOUSAND XmoneyONE ZmoneyTEN", "[THOUSAND] [ONE][ONE][ONE] "},
      {"XTRUE CROCless", "3[TRUE] [CROCless]"},
      {"analogClockanalogClockHandBig analogClockHandSmall",
       "[analogClock][analogClockHandBig] [analogClockHandSmall]"},
  };
  for (const auto& [text, formatted] : cases) EXPECT_EQ(Format(text), formatted);

  // The asset's name holds a Y, which is a variable here.
  EXPECT_EQ(FormatQuestionText("PICTURE5", {"a", "b"}, question), R"(<sprite="Brenzo/EMPTYsmall" name="BLANKsmall">)");
  EXPECT_TRUE(log.Contains("category: True"));
  EXPECT_EQ(Format("PICTURE0", {"noSuchCategory"}), "[BLANKsmall]");
  // The same tokens that gave a sprite in grade 2 are plain signs from here on.
  Cache().currentPlayer->Grade = 3;
  EXPECT_EQ(Format("CROCless CROChigher"), "< >");
}

TEST_F(SpriteText, ChoosesPicturesByMode) {
  const QStringList twice{"fruitMedium", "fruitMedium"};
  // The choice for a category's position is kept, so asking again gives the same picture. The
  // second position names the same category yet gets a different one.
  const QString first = Format("PICTURE0", twice);
  EXPECT_EQ(Format("PICTURE0", twice), first);
  EXPECT_NE(Format("PICTURE1", twice), first);
  // With the asterisk each use draws another picture, in no fixed order, so the comparison ignores
  // the order.
  EXPECT_THAT(Format("PICTURE0 PICTURE0 PICTURE0", {"cakeMedium*"}).split(' '),
              testing::UnorderedElementsAre("[cakeMedium2]", "[cakeMedium3]", "[cakeMedium4]"));

  // Counts the different pictures seen over 20 resets. One means that the choice survived them,
  // more than one that it was made anew.
  const auto picturesAfterResets = [&](bool newQuestion) {
    QSet<QString> pictures;
    for (int i = 0; i < 20; ++i) {
      ResetForNextQuestion(newQuestion, question);
      pictures.insert(Format("PICTURE0", twice));
    }
    return pictures.size();
  };
  EXPECT_GT(picturesAfterResets(false), 1);
  // This variable keeps the choice through a reset within the same question, but not through one
  // for a new question.
  question.varVals.Set("sameCategories", "1");
  EXPECT_EQ(picturesAfterResets(false), 1);
  EXPECT_GT(picturesAfterResets(true), 1);
}

TEST_F(SpriteText, EveryNameHasItsSprite) {
  QStringList names(std::begin(SpriteNames::kPlainSprites), std::end(SpriteNames::kPlainSprites));
  for (const char* sprite : SpriteNames::kMoneySprites) names.append(sprite);
  for (const char* category : SpriteNames::kCategories) {
    for (int number = 1; number <= 3; ++number) names.append(GetSpritePackageName(category, number));
  }
  for (const QString& name : names)
    EXPECT_TRUE(FindSpriteAsset(GetSpriteAssetName(name))->Find(name)) << name.toStdString();

  QString all;
  for (const SpriteAsset& asset : SpriteAssets()) {
    for (const Sprite& sprite : asset.sprites) {
      // A null picture is right for blanks and wrong for the rest, so the two must agree in both
      // directions.
      const bool blank = sprite.name.contains("blank", Qt::CaseInsensitive);
      EXPECT_EQ(sprite.Draw({32, 32}).isNull(), blank) << sprite.name.toStdString();
      all += SpriteLabel::Tag(asset.name, sprite.name) + ' ';
    }
  }
  const SpriteLabel label = NewLabel(all, page.Size());
  label.SetFontSize(200);
  // With best fit on, the font size above is an upper limit and the label shrinks until the whole
  // list fits.
  label.SetBestFit(true);
  KeepShot(ui, "hints-sprites");
}

TEST_F(SpriteText, BreaksLinesWhereAChildExpects) {
  // Twelve pictures are split evenly, 6 and 6. In the next case the break comes after the plus,
  // leaving 3 + 1 pieces and then 3 + 2.
  EXPECT_THAT(LineLengths("YPICTURE0", 12), ElementsAre(6, 6));
  EXPECT_THAT(LineLengths("XPICTURE0 + XPICTURE0 = ?", 7), ElementsAre(4, 5));
  EXPECT_THAT(LineLengths("a b\nc", 99), ElementsAre(2, 1));
  // The box is narrower than a letter, yet the three words inside nobr stay on one line and run
  // over.
  EXPECT_THAT(LineLengths("a <nobr>b c d</nobr> e", 0.1), ElementsAre(1, 3, 1));
}

TEST_F(SpriteText, ShowsAllOtherMarkupAsText) {
  const QString text = R"(1 < 2 <img src="http://x/y.png"> <sprite="Brenzo/../Art/coin" name="a">)";
  // The nobr tags vanish from the text. The img tag and the sprite tag with dots in its path are
  // kept letter by letter.
  EXPECT_EQ(NewLabel("<nobr>" + text + "</nobr>", {900, 200}).Get("spokenText"), text);
}

TEST_F(SpriteText, ShrinksToFitItsBox) {
  const SpriteLabel label = NewLabel(FormatQuestionText("Is XPICTURE0 × Y = ?", {"candyMedium"}, question), {900, 600});
  label.SetFontSize(150);
  label.SetBestFit(true);
  // The text fits at the full size while it may take several lines. Preferring one line makes the
  // width of 900 the limit, and the height of 50 then lowers the size further.
  EXPECT_EQ(label.FittedSize(), 150);
  label.Set("prefersOneLine", true);
  EXPECT_LT(label.FittedSize(), 120);
  label.SetSize({900, 50});
  EXPECT_LE(label.FittedSize(), 40);
  label.SetSize({900, 600});

  const auto plain = Node::Load<Label>("app/questions/hints/objects/HintText.qml", page);
  plain.SetText("Sums");
  EXPECT_EQ(Create<Underline>(plain)->Root().Size().width(), plain.Get("contentWidth").toDouble());
  KeepShot(ui, "hints-label");
}

TEST_F(SpriteText, ADownloadedSheetReplacesAnAssetsPictures) {
  QImage sheet(30, 10, QImage::Format_RGB32);
  sheet.fill(Qt::green);
  QBuffer png;
  sheet.save(&png, "PNG");
  // The name without an asset is passed over, and data that is no picture leaves the money asset
  // without a sheet. Neither stops the third entry from being used.
  DownloadedSpritesheetAssetbundle(
      {{{"unknown", png.data()}, {"money", "no picture"}, {"largeClocksheet1", png.data()}}});
  EXPECT_EQ(FindSpriteAsset("largeClocksheet1")->Find("analogClock")->Draw({8, 8}).pixelColor(0, 0), Qt::green);
  EXPECT_TRUE(FindSpriteAsset("money")->Find("TEN")->sheet.isNull());
}

}  // namespace
}  // namespace brenzo
