/*
 * Replaces the built-in English texts with those of the system language's resource, and translates
 * labels and single words from the same table. Setup, run by the constructor once the base class
 * has filled the dictionaries, parses the resource into _languageHash and then overwrites the
 * values of the dictionaries in kRefreshed. Later lookups find a section by the name that
 * GetStringFromPanelType gives. Whatever has no translation keeps the text it had.
 */
#include "app/services/localisation/BrenzoLocalisation.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Resources.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/core/Constants.h"

namespace brenzo {
namespace {

using Panel = LocalisePanelTypes;

// Pairs each dictionary with the section that translates it. The names do not always correspond:
// RewardTexts is read from ShopPanel, while RewardPanel serves QuestionTypeTexts.
constexpr std::pair<TextMap BuiltInTexts::*, Panel> kRefreshed[] = {
    {&BuiltInTexts::RewardTexts, Panel::ShopPanel},
    {&BuiltInTexts::StatsTexts, Panel::StatsPanel},
    {&BuiltInTexts::MathlabTexts, Panel::MathlabPanel},
    {&BuiltInTexts::MenuTexts, Panel::MenuPanel},
    {&BuiltInTexts::GradeTexts, Panel::PickPlayerPanel},
    {&BuiltInTexts::QuestionTypeTexts, Panel::RewardPanel},
    {&BuiltInTexts::ErrorTexts, Panel::Errors},
    {&BuiltInTexts::ProgPanelTexts, Panel::ProgPanel},
    {&BuiltInTexts::QuestionFlowTexts, Panel::QuestionFlow},
};

constexpr char kNoSection[] = "There is no such section.";

QString FailedTo(const QString& what) { return "Brenzo Language: Failed to " + what; }

// False when the texts have no entry for the key.
bool SetFrom(const TextMap& texts, const QString& key, const Label& label) {
  const QString* text = texts.Find(key);
  if (text) label.SetText(*text);
  return text != nullptr;
}

}  // namespace

std::optional<LanguageTable> LanguageTable::Parse(const QString& json) {
  const JsonValue root = Json::JsonDecode(json);
  if (!root.is_object()) return std::nullopt;
  LanguageTable table;
  for (const auto& [name, member] : root.items()) {
    // An object becomes a section and any other value a loose text. A root with "Errors" holding
    // an object and "Play" holding a string gives one section, "Errors", and one entry in texts,
    // "Play".
    if (member.is_object()) {
      TextMap section;
      for (const auto& [key, value] : member.items()) section.Set(QString::fromStdString(key), Json::Text(value));
      table.sections.Set(QString::fromStdString(name), std::move(section));
    } else {
      table.texts.Set(QString::fromStdString(name), Json::Text(member));
    }
  }
  return table;
}

BrenzoLocalisation& BrenzoLocalisation::Instance() { return PerRun<BrenzoLocalisation>(); }

void BrenzoLocalisation::Setup() {
  // Set before anything is read, so it stays true when loading fails. Panel calls then warn about
  // a missing section instead of silently doing nothing.
  ShouldLocaliseLanguage = true;
  const auto resource = Resources::ReadText("Brenzo/Localisation/" + GetLanguage());
  if (!resource) return Log::Warning(FailedTo("load language file!"));
  const auto table = LanguageTable::Parse(*resource);
  // Assigned before the check, so a resource that cannot be decoded leaves an empty table and not
  // the one of an earlier Setup.
  _languageHash = table.value_or(LanguageTable());
  if (!table) return Log::Warning(FailedTo("decode language hashtable!"));
  for (const auto& [dictionary, panelType] : kRefreshed) LocaliseDictionary(Section(panelType), this->*dictionary);
}

QString BrenzoLocalisation::GetLanguage() { return Constants::SystemLanguage(); }

// The array is indexed by the enum's value, so its order must follow the enum. The two blanks fill
// 17 and 18; without them QuestionFlow, which is 19, would give "FAQPanel".
QString BrenzoLocalisation::GetStringFromPanelType(Panel panelType) {
  // By number; two numbers are unassigned.
  constexpr const char* kNames[] = {"InitialScreen",
                                    "SkipSignupScreen",
                                    "SigninScreen",
                                    "CreateAccountScreen",
                                    "ShopPanel",
                                    "RewardPanel",
                                    "QuestionPanel",
                                    "RegisterPlayerPanel",
                                    "PickPlayerPanel",
                                    "StatsPanel",
                                    "UpdateUserPanel",
                                    "MenuPanel",
                                    "MathlabPanel",
                                    "MathLabTopics",
                                    "Geometry",
                                    "Errors",
                                    "ProgPanel",
                                    "",
                                    "",
                                    "QuestionFlow",
                                    "SettingsPanel",
                                    "FAQPanel"};
  return kNames[static_cast<int>(panelType)];
}

QString BrenzoLocalisation::ChangeGeometryQuestionText(const QString& word) const {
  return Translate(Panel::Geometry, word);
}

QString BrenzoLocalisation::ChangeMathTopicText(const QString& word) const {
  return Translate(Panel::MathLabTopics, word);
}

// The label's present text serves as the key, so this suits labels that still show their original
// wording. Run again on a translated label, it finds nothing unless the translation is itself a
// key, and warns.
void BrenzoLocalisation::LocaliseUIPanel(const std::vector<Label>& labels, Panel panelType,
                                         const LanguageTable* table) const {
  const TextMap* section = PanelSection(panelType, table);
  if (!section) return;
  for (const Label& label : labels) {
    if (SetFrom(*section, label.Text(), label)) continue;
    Log::Warning(FailedTo("localise element: " + label.Text() + " -- " + GetStringFromPanelType(panelType)));
  }
}

// Keys come from the caller and not from the labels, so the same labels can be translated
// repeatedly, for example from another table.
void BrenzoLocalisation::LocaliseUIPanelWithDictionary(const OrderedMap<Label>& labels, Panel panelType,
                                                       const LanguageTable* table) const {
  const TextMap* section = PanelSection(panelType, table);
  if (!section) return;
  for (const auto& [key, label] : labels) {
    if (SetFrom(*section, key, label)) continue;
    Log::Warning(FailedTo("localise element with key: " + key + " -- " + GetStringFromPanelType(panelType)));
  }
}

// Unlike the panel methods, this ignores ShouldLocaliseLanguage and searches only the top-level
// texts. A miss is reported as an error as well as a warning.
void BrenzoLocalisation::LocaliseTextUI(const Label& label) const {
  if (SetFrom(_languageHash.texts, label.Text(), label)) return;
  BrenzoError::ThrowBrenzoError(FailedTo("localise Text element!"), label.Text(), true);
  Log::Warning(FailedTo("localise Text element: " + label.Text()));
}

// Looks for the label's text among the table's top-level names, whether they belong to texts or to
// sections. Entries inside the sections are not searched.
bool BrenzoLocalisation::IsUITextLocalised(const LanguageTable& table, const Label& label) {
  return table.texts.Contains(label.Text()) || table.sections.Contains(label.Text());
}

void BrenzoLocalisation::LocaliseDictionary(const TextMap* section, TextMap& dictionary) {
  const QString message = FailedTo("localise dictionary element!");
  // A missing section is reported once for the whole dictionary, which keeps its present values.
  if (!section) {
    BrenzoError::ThrowBrenzoError(message, kNoSection, true);
    return Log::Warning(message + " Message: " + kNoSection);
  }
  // The dictionary's own keys drive the loop, so extra entries in the section are ignored. Only
  // values change, which is why a later Setup can match the same keys again.
  for (const QString& key : dictionary.Keys()) {
    if (const QString* text = section->Find(key)) {
      dictionary.Set(key, *text);
    } else {
      BrenzoError::ThrowBrenzoError(message, key, true);
      Log::Warning(FailedTo("localise dictionary element: " + key));
    }
  }
}

// Neither table is copied: the result points into the given table or into _languageHash, and must
// not be kept beyond a change to that table, such as another Setup.
const TextMap* BrenzoLocalisation::Section(Panel panelType, const LanguageTable* table) const {
  return (table ? *table : _languageHash).sections.Find(GetStringFromPanelType(panelType));
}

QString BrenzoLocalisation::Translate(Panel panelType, const QString& word) const {
  const TextMap* section = Section(panelType);
  // The word is both key and fallback. It comes back unchanged when the switch is off, when the
  // section is missing and when the section has no such entry.
  return ShouldLocaliseLanguage && section ? section->Value(word, word) : word;
}

const TextMap* BrenzoLocalisation::PanelSection(Panel panelType, const LanguageTable* table) const {
  // Null tells the callers to leave their labels alone. With the switch off this happens without a
  // warning, even if a table was given.
  if (!ShouldLocaliseLanguage) return nullptr;
  const TextMap* section = Section(panelType, table);
  if (!section) {
    Log::Warning(FailedTo("localise langugage! " + GetStringFromPanelType(panelType) + " Message: " + kNoSection));
  }
  return section;
}

}  // namespace brenzo
