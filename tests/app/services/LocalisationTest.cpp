/*
 * Checks how the app picks its language and applies it to texts. The device locale is matched to a
 * supported language, with American English as the fallback. Built-in texts come from resources,
 * while LocaliseText labels look up their key in the served language data. The fixture collects
 * error details, so a test can also show that nothing was reported.
 */
#include "app/services/localisation/BrenzoLocalisation.h"
#include "app/services/localisation/LocaliseHyperText.h"
#include "app/services/localisation/LocaliseText.h"
#include "engine/storage/Resources.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/manager/SdkCache.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

class LocalisationTest : public SceneTest {
 protected:
  LocalisationTest() {
    BrenzoError::BrenzoErrorEvent.Subscribe(&listener, [this](const BrenzoError& e) { errors.append(e.ErrorDetails); });
  }

  BrenzoLocalisation& StartIn(const QString& locale) {
    // The locale must be set before the restart, so that the new stage starts in that language.
    device.facts.locale = locale;
    RestartStage();
    return BrenzoLocalisation::Instance();
  }
  static void Serve(const QString& key, const QString& text) {
    Cache().dynamicJsonLangData.push_back({.Data = {{.Key = key, .Value = {UntypedValue::Kind::Text, text}}}});
  }
  static Label NewLabel(const QString& text) {
    return Node::Load<Label>("modules/Kit/Label.qml", LayerNode(Layer::MenuPanels),
                             {{"text", text}, {"objectName", "L"}});
  }

  Owner listener;
  QStringList errors;
};

TEST(DeviceLanguageTest, OnlyWholeLanguagesAndCountriesMatch) {
  // Codes match as wholes: es-SV is Spanish and not Swedish, en-DE is English and not German. The
  // country matters too, so pt-PT gets EN_US instead of PT_BR, and en-AU takes EN_GB.
  const std::pair<const char*, const char*> cases[] = {
      {"en-US", "EN_US"}, {"en-GB", "EN_GB"}, {"en-AU", "EN_GB"}, {"en-DE", "EN_US"}, {"da-DK", "DA"},
      {"sv-FI", "SV"},    {"nb-NO", "NB"},    {"es-MX", "ES"},    {"es-SV", "ES"},    {"nl-BE", "NL"},
      {"pt-BR", "PT_BR"}, {"pt-PT", "EN_US"}, {"de-AT", "DE"},    {"fr-FR", "EN_US"}, {"", "EN_US"},
  };
  for (const auto& [locale, name] : cases) {
    EXPECT_EQ(ToString(DetectDeviceLanguage::LanguageOfLocale(locale)), name) << locale;
  }
}

TEST_F(LocalisationTest, EveryLanguageResourceIsFoundAndComplete) {
  QStringList languages;
  for (const char* locale : {"da-DK", "nl-NL", "en-GB", "nb-NO", "es-MX", "sv-SE"}) {
    languages.append(StartIn(locale).GetLanguage());
  }
  // The lists are compared in order, so a new language resource needs a locale at the matching
  // place above.
  EXPECT_EQ(languages, Resources::List("Brenzo/Localisation"));
  EXPECT_EQ(errors, QStringList());
  EXPECT_FALSE(log.Contains("Brenzo Language"));
}

TEST_F(LocalisationTest, BuiltInTextsFollowTheSystemLanguageAndOtherwiseStayEnglish) {
  const BrenzoLocalisation& danish = StartIn("da-DK");
  EXPECT_EQ(danish.ErrorTexts.Value("Error"), "Fejl");
  EXPECT_EQ(danish.ChangeGeometryQuestionText("Triangle"), "Trekant");
  const std::vector labels{NewLabel("Unknown"), NewLabel("Well Done!")};
  danish.LocaliseUIPanel(labels, LocalisePanelTypes::QuestionFlow);
  EXPECT_EQ(labels[0].Text(), "Unknown");
  EXPECT_EQ(labels[1].Text(), "Godt klaret!");

  const BrenzoLocalisation& thai = StartIn("th-TH");
  EXPECT_EQ(thai.ErrorTexts.Value("NoServer"), "Could not connect to our server");
  EXPECT_EQ(thai.ChangeGeometryQuestionText("Triangle"), "Triangle");
  EXPECT_EQ(errors, QStringList());
}

TEST_F(LocalisationTest, AKeyThatASectionLacksKeepsItsDefaultAndIsReported) {
  TextMap dictionary{{"a", "one"}, {"b", "two"}};
  const TextMap section{{"b", "to"}, {"c", "tre"}};
  // The section lacks a, which keeps its value one and is reported; b is replaced; c has no
  // default and is not added.
  BrenzoLocalisation::LocaliseDictionary(&section, dictionary);
  EXPECT_EQ(dictionary, TextMap({{"a", "one"}, {"b", "to"}}));
  EXPECT_EQ(errors, QStringList{"a"});
}

TEST_F(LocalisationTest, ALabelKeepsItsKeyUntilItIsAssignedAgain) {
  const auto label = NewLabel("").As<LocaliseText>();
  label.SetText("Key");
  // Serving the text doesn't refresh the label; the key is looked up when SetText runs.
  Serve("Key", "Text");
  EXPECT_EQ(label.Text(), "Key");
  label.SetText("Key");
  EXPECT_EQ(label.Text(), "Text");
}

TEST_F(LocalisationTest, OnlyATapOnALinksLabelOpensIt) {
  Serve("Key", "<a href=https://example.org/a?b&c>Our terms</a> say <img src=x> all the rest");
  auto* text = Create<LocaliseHyperText>(NewLabel("Key"));
  const auto tapAt = [&](double across) {
    ui.Step();
    // Starting and ending at the same point turns the drag into a tap, with across as a fraction
    // of the label's width. At 0.9 it lands on plain text, at 0.1 on the link.
    ui.Drag("L", {{across, 0.5}, {across, 0.5}});
  };
  tapAt(0.9);
  tapAt(0.1);
  text->SetText("<a href=help@example.org>Write to us</a>");
  tapAt(0.5);
  // A target that isn't a web address is opened as mail, with its special characters
  // percent-encoded, so a file path isn't opened as a file.
  text->SetText("<a href=file:///http?x=1>Not the web</a>");
  tapAt(0.5);
  EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://example.org/a?b&c", "mailto:help@example.org",
                                                      "mailto:file%3A%2F%2F%2Fhttp%3Fx%3D1"));
}

}  // namespace
}  // namespace brenzo
