/*
 * Answers where the child stands from three separate parts of the cache: the question set with its
 * count of asked questions, the ordered subtopic progression, and the tracing records. The count
 * is written here and then compared with the size of the set to tell when a new subtopic is due.
 * The tracing getters go through one helper that picks the record by its sub-subject.
 */
#include "sdk/manager/queries/ProgressQueries.h"

#include "engine/core/Log.h"
#include "sdk/manager/SdkCache.h"
#include "sdk/manager/queries/Lookup.h"

namespace brenzo {
namespace {

using Item = QuestionProgressionItem;

const std::vector<Item>& Progression() { return Cache().progressionList.questionprogressionlist; }

// Returns a reference in either case: into the cache, or to a static empty record that outlives
// the call. Callers can therefore read fields without a null check, and an unknown sub-subject
// looks like one with nothing played.
const TracingProgressionObject& Tracing(const QString& subType) {
  static const TracingProgressionObject kNone;
  const auto* record = FirstWith(Cache().tracingProgressionObject, &TracingProgressionObject::SubSubject,
                                 subType.isEmpty() ? "ABC" : subType);
  return record ? *record : kNone;
}

}  // namespace

// Loads the set once and keeps it in a local, so the check and the read concern the same set even
// if the cache gets another one in between.
QString ProgressQueries::QuestionStyle() const {
  const auto set = Cache().questionsData.load();
  return set ? set->questionStyle : QString();
}

void ProgressQueries::ResetNoOfAskedQuest() { Cache().noOfAskedQuest = 0; }

// Takes the total so far, not a step: calls with 3 and then 5 leave 5.
void ProgressQueries::AskedQuestionFromSubtopic(int askedQuestion) {
  Cache().noOfAskedQuest = askedQuestion;
  Log::Info("AskedQuestionFromSubtopic() :: noOfAskedQuest::: " + QString::number(askedQuestion));
}

// With 10 questions, 9 asked gives false and 10 gives true. Without a set the answer is false,
// whereas a set with no questions counts as used up at once.
bool ProgressQueries::ChangeSubtopic() const {
  const auto set = Cache().questionsData.load();
  if (!set) return false;
  // Read once, so that the logged number is the one compared.
  const int asked = Cache().noOfAskedQuest;
  const int total = static_cast<int>(set->qList.size());
  Log::Info(QString("ChangeSubtopic() :: noOfAskedQuest::: %1 total quest %2").arg(asked).arg(total));
  return asked >= total;
}

std::optional<QString> ProgressQueries::GetNextSubtopic() const {
  const QString& current = Cache().currentSubtopicId.Subtopic;
  // The check for an empty progression also keeps the modulo below from dividing by zero.
  if (current.isEmpty() || Progression().empty()) return std::nullopt;
  const int count = static_cast<int>(Progression().size());
  // With 3 entries, position 2 gives (2 + 1) % 3 = 0. A current id that is not in the list has
  // position -1 and gives 0 as well.
  const int next = (IndexWith(Progression(), &Item::subtopic_id, current) + 1) % count;
  // The backend's sequence numbers hold over the order of the list.
  const Item* item = FirstWith(Progression(), &Item::sequence, next);
  // When no entry carries that sequence number, the list position is used; it is in range because
  // of the modulo.
  return (item ? *item : Progression()[next]).subtopic_id;
}

// Goes by list position alone and does not look at the sequence numbers.
QString ProgressQueries::FirstMathSubtopic() const {
  return FieldOf(At(Progression(), 0), &Item::subtopic_id).value_or("");
}

// Both methods read the one cached progression, so the subject depends on what was loaded into it.
QString ProgressQueries::FirstProgSubtopic() const { return FirstMathSubtopic(); }

bool ProgressQueries::isSubtopicAvailable(const QString& subtopicID) const {
  return FirstWith(Progression(), &Item::subtopic_id, subtopicID) != nullptr;
}

QString ProgressQueries::GetLastTracingShape(const QString& subType) const { return Tracing(subType).LastSubmitted; }

// With 26 characters, the third one submitted last (index 2) gives 3, and the last one (index 25)
// gives 26, which is past the end and becomes 0. A character that is not found has index -1 and
// also gives 0.
int ProgressQueries::GetLasstSubmittedTracingIndex(const QString& subType) const {
  const TracingProgressionObject& record = Tracing(subType);
  const int next = static_cast<int>(record.Played.Keys().indexOf(record.LastSubmitted)) + 1;
  return next < record.Played.Size() ? next : 0;
}

QStringList ProgressQueries::GetTracingABCKeys() const { return Tracing("ABC").Played.Keys(); }

QStringList ProgressQueries::GetTracingNumericKeys() const { return Tracing("123").Played.Keys(); }

// Builds a new map holding just the counts, so a caller may change it without touching the cache.
OrderedMap<int> ProgressQueries::GetTracingPlayedDict(const QString& subType) const {
  OrderedMap<int> counts;
  for (const auto& [character, played] : Tracing(subType).Played) counts.Set(character, played.count);
  return counts;
}

int ProgressQueries::NoOfTracingCompletion(const QString& subType, const QString& character) const {
  return Tracing(subType).Played.Value(character).count;
}

// The clip, object and image getters differ only in the field they read, and like the count they
// accept an empty `subType` for "ABC".
QString ProgressQueries::GetTraingCharMainAudioClipName(const QString& subType, const QString& character) const {
  return Tracing(subType).Played.Value(character).mainAudioClip;
}

QString ProgressQueries::GetTraingCharLetterClipName(const QString& subType, const QString& character) const {
  return Tracing(subType).Played.Value(character).letterObjClip;
}

QString ProgressQueries::GetTraingCharPhoneticClipName(const QString& subType, const QString& character) const {
  return Tracing(subType).Played.Value(character).phoneticClip;
}

QString ProgressQueries::GetTraingCharObjName(const QString& subType, const QString& character) const {
  return Tracing(subType).Played.Value(character).objectName;
}

QString ProgressQueries::GetTraingCharImageName(const QString& subType, const QString& character) const {
  return Tracing(subType).Played.Value(character).imageName;
}

}  // namespace brenzo
