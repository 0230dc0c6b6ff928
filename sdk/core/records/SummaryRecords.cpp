/*
 * Turns the JSON of a legacy statistics reply into summary records. StatisticSummaryDTO::Init
 * takes the whole reply and builds its lists with ReadParts, which calls Init on one part per
 * array element; an OperationSummary builds its levels the same way. The Init methods go through a
 * SummaryReader, which looks up a member, parses its text and words the errors. Reading goes on
 * after an error, so one bad reply can raise several and still leave a partly filled record.
 */
#include "sdk/core/records/SummaryRecords.h"

#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"
#include "sdk/core/BrenzoError.h"

namespace brenzo {
namespace {

// Reads members through their text form and words the errors, which name a record and one of its elements.
class SummaryReader {
 public:
  // The table is held by reference, so a reader must not outlive it; the Init methods keep theirs
  // local.
  SummaryReader(const char* record, const JsonValue& table) : _record(record), _table(table) {}

  // Whatever is not a JSON object, an array for instance, is reported as null. The Init methods
  // stop on false, as nothing could be read by name.
  bool CheckTable() const {
    if (!_table.is_object()) Raise("Hashtable is null.");
    return _table.is_object();
  }

  bool Require(const char* member, const QString& element) const {
    if (!_table.contains(member)) Raise("Hashtable does not contain '" + element + "' element.");
    return _table.contains(member);
  }

  QString Text(const char* member) const { return Json::Text(Json::Member(_table, member)); }

  // These leave the field alone when the member is absent.
  void Read(const char* member, const QString& element, int& field) const {
    // The field is set before the error is raised: text that does not parse leaves 0, not the
    // earlier value.
    if (!_table.contains(member)) return;
    const std::optional<int> number = ParseInt(Text(member));
    field = number.value_or(0);
    if (!number) RaiseCannotParse(element, "Int32");
  }

  // The type name serves the error text alone. Under "Int32" the value is still parsed as a
  // double, so 82.5 stays 82.5.
  void Read(const char* member, const QString& element, double& field, const char* typeName = "Double") const {
    if (!_table.contains(member)) return;
    bool parsed = false;
    field = Text(member).toDouble(&parsed);
    if (!parsed) RaiseCannotParse(element, typeName);
  }

  // A missing member gives one error and leaves the field as it was; a present one can still fail
  // to parse.
  template <class Number>
  void ReadRequired(const char* member, const QString& element, Number& field) const {
    if (Require(member, element)) Read(member, element, field);
  }

  void Raise(const QString& problem) const {
    const JsonValue details = _table.is_object() ? _table : JsonValue();
    BrenzoError::ThrowBrenzoError(_record + " Error, " + problem, details, true);
  }

 private:
  void RaiseCannotParse(const QString& element, const char* typeName) const {
    Raise("Cannot parse '" + element + "' element as " + typeName + ".");
  }

  QString _record;
  const JsonValue& _table;
};

// A value that is not an array gives an empty list and no error. An element that is not an object
// raises one but keeps its place with default values.
template <class Part>
std::vector<Part> ReadParts(const JsonValue& list) {
  std::vector<Part> parts;
  if (!list.is_array()) return parts;
  for (const JsonValue& element : list) parts.emplace_back().Init(element);
  return parts;
}

}  // namespace

void ASummary::Init(const JsonValue& table) {
  const SummaryReader reader("ASummary", table);
  if (!reader.CheckTable()) return;
  reader.Read("correctAnswersPercent", "CorrectAnswersPercent", CorrectAnswersPercent);
  // Read second, so it wins where both members are present: 70 followed by 80 leaves 80.
  reader.Read("correct", "CorrectAnswersPercent", CorrectAnswersPercent);
  reader.Read("grade", "Grade", Grade);
  reader.Read("answersCount", "AnswersCount", AnswersCount);
  reader.Read("firstAttemptPercent", "FirstAttemptPercent", FirstAttemptPercent, "Int32");
  PlayerId = reader.Text("playerId");
}

void SubtopicSummary::Init(const JsonValue& table) {
  const SummaryReader reader("SubtopicSummary", table);
  // Checked before the base Init, so that a bad table is reported once, under this record's name.
  if (!reader.CheckTable()) return;
  ASummary::Init(table);
  const SummaryReader base("ASummary", table);
  if (base.Require("averageTime", "AverageTime")) base.Read("averageTime", "AverageTime", AverageTime, "Int32");
  reader.ReadRequired("gradeAnswersPercent", "GradeAnswersPercent", GradeAnswersPercent);
  reader.ReadRequired("gradeAverageTime", "GradeAverageTime", GradeAverageTime);
  if (reader.Require("name", "Name")) LocalisedName = EnglishName = reader.Text("name");
}

void LevelSummary::Init(const JsonValue& table) {
  const SummaryReader reader("LevelSummary", table);
  if (!reader.CheckTable()) return;
  reader.ReadRequired("level", "Level", Level);
  reader.ReadRequired("correctAnswersPercent", "CorrectAnswersPercent", CorrectAnswersPercent);
}

void OperationSummary::Init(const JsonValue& table) {
  const SummaryReader reader("OperationSummary", table);
  if (!reader.CheckTable()) return;
  reader.ReadRequired("levelsCovered", "LevelsCovered", LevelsCovered);
  reader.ReadRequired("totalLevelsCount", "TotalLevelsCount", TotalLevelsCount);
  if (reader.Require("playerId", "PlayerId")) PlayerId = reader.Text("playerId");
  if (reader.Require("operation", "Operation")) LocalisedName = EnglishName = reader.Text("operation");
  // The levels come last because of this return. It also guards the lookups below, as the const
  // operator[] needs an existing key.
  if (!reader.Require("levels", "Levels")) return;
  if (!table["levels"].is_array()) reader.Raise("'Levels' element is not an ArrayList.");
  Levels = ReadParts<LevelSummary>(table["levels"]);
}

void StatisticSummaryDTO::Init(const JsonValue& table) {
  if (!SummaryReader("StatisticSummaryDTO", table).CheckTable()) return;
  Summary = ReadParts<ASummary>(Json::Member(table, "summary"));
  Weekly = ReadParts<ASummary>(Json::Member(table, "weekly"));
  Subjects = {};
  if (const JsonValue& subjects = Json::Member(table, "subjects"); subjects.is_array()) {
    for (const JsonValue& entry : subjects) {
      if (!entry.contains("subject")) continue;
      const auto text = [&entry](const char* member) { return Json::Text(Json::Member(entry, member)); };
      // An entry for "Math" with 75 and 12 becomes "Mathcorrect" = 75 and "Mathamount" = 12.
      // Numbers that do not parse count as 0, with no error raised.
      Subjects.Set(text("subject") + "correct", ParseFloat(text("correct")).value_or(0));
      Subjects.Set(text("subject") + "amount", static_cast<float>(ParseInt(text("amount")).value_or(0)));
    }
  }
  Operations = ReadParts<OperationSummary>(Json::Member(table, "operations"));
}

}  // namespace brenzo
