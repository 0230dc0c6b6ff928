#pragma once

#include <optional>
#include <vector>

#include "app/services/localisation/BuiltInTexts.h"
#include "engine/scene/Controls.h"

namespace brenzo {

// The sections of a language resource, which are named like these members.
enum class LocalisePanelTypes {
  InitialScreen,
  SkipSignupScreen,
  SigninScreen,
  CreateAccountScreen,
  ShopPanel,
  RewardPanel,
  QuestionPanel,
  RegisterPlayerPanel,
  PickPlayerPanel,
  StatsPanel,
  UpdateUserPanel,
  MenuPanel,
  MathlabPanel,
  MathLabTopics,
  Geometry,
  Errors,
  ProgPanel,
  QuestionFlow = 19,
  SettingsPanel,
  FAQPanel,
};

// A decoded language resource.
struct LanguageTable {
  OrderedMap<TextMap> sections;
  // The top-level members that are no sections.
  TextMap texts;

  // Nothing unless the text is a JSON object.
  static std::optional<LanguageTable> Parse(const QString& json);
};

// The texts that ship with the app, in the device's system language. They have nothing to do with the server-driven
// texts, and do not follow the backend's language.
class BrenzoLocalisation : public BuiltInTexts {
 public:
  static BrenzoLocalisation& Instance();

  BrenzoLocalisation() { Setup(); }

  void Setup();
  // The name of the language resource, such as "Danish".
  static QString GetLanguage();
  static QString GetStringFromPanelType(LocalisePanelTypes panelType);

  // Each gives the word itself when there is no translation.
  QString ChangeGeometryQuestionText(const QString& word) const;
  QString ChangeMathTopicText(const QString& word) const;

  // Translate labels from a section of the given table, or else of the language's: by their present texts, or by
  // keys. A label with no entry keeps its text.
  void LocaliseUIPanel(const std::vector<Label>& labels, LocalisePanelTypes panelType,
                       const LanguageTable* table = nullptr) const;
  void LocaliseUIPanelWithDictionary(const OrderedMap<Label>& labels, LocalisePanelTypes panelType,
                                     const LanguageTable* table = nullptr) const;
  // Translates a label from the language's top-level texts.
  void LocaliseTextUI(const Label& label) const;
  static bool IsUITextLocalised(const LanguageTable& table, const Label& label);

  // Replaces the dictionary's values with the section's, and raises an error for each that the section lacks.
  static void LocaliseDictionary(const TextMap* section, TextMap& dictionary);

  // Append catalogue entries with only the name and the image path. Names are not translated.
  template <class Entries>
  static void CopyVisualHintElement(const Entries& entries, Entries& target) {
    for (const auto& entry : entries) target.push_back({.Name = entry.Name, .ImagePath = entry.ImagePath});
  }
  template <class Entries>
  static void LocaliseVisualHintElement(const LanguageTable& /*table*/, const Entries& entries, Entries& target) {
    CopyVisualHintElement(entries, target);
  }

  bool ShouldLocaliseLanguage = false;

 private:
  const TextMap* Section(LocalisePanelTypes panelType, const LanguageTable* table = nullptr) const;
  QString Translate(LocalisePanelTypes panelType, const QString& word) const;
  // Also warns when the section is missing.
  const TextMap* PanelSection(LocalisePanelTypes panelType, const LanguageTable* table) const;

  LanguageTable _languageHash;
};

}  // namespace brenzo
