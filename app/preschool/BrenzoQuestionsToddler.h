#pragma once

#include "app/questions/BrenzoQuestionsBase.h"
#include "app/services/analytics/EventName.h"

namespace brenzo {

class TracingGame;

// The question controller of the preschool subject. It asks nothing: it is the tracing game's bridge to the backend.
class BrenzoQuestionsToddler : public BrenzoQuestionsBase {
 public:
  static constexpr char kLetters[] = "ABC";
  static constexpr char kNumbers[] = "123";

  explicit BrenzoQuestionsToddler(const Node& parent);

  // Null unless the live question controller is this one.
  static BrenzoQuestionsToddler* Current() { return dynamic_cast<BrenzoQuestionsToddler*>(Instance()); }

  SubjectType GetSubjectType() const override { return SubjectType::PreSchool; }

  // ---- From the cached progression of the selected sub-subject; "" or 0 for what is not in it

  static QStringList GetTracingABCKeys();
  static QString GetTraingCharMainAudioClipName(const QString& character);
  static QString GetTraingCharLetterClipName(const QString& character);
  static QString GetTraingCharPhoneticClipName(const QString& character);
  static QString GetTraingCharObjName(const QString& character);
  static QString GetTraingCharImageName(const QString& character);
  static int ShapeAteemptedCount(const QString& character);

  // Puts the two buttons of the main menu in the backend's order, once.
  static void SetSubSubjectTransform(const TracingGame& game);
  // The backend decides which letters the album has, and in which order.
  static void SetTracingCharacter(TracingGame& game);
  // Submits a traced character and then fetches the progression again. A repeat after a 401 sends the
  // same character, whatever was traced since. Any other failure is only logged.
  void SubmitSolution(const QString& preschoolType, const QString& character);
  static void SendEvents(const QString& character, const QString& subtype, EventName eventName,
                         const QString& noOfAttempt = {});

 protected:
  void OnCreate() override;

  Routine ShowQuestion(bool showLoadScreen) override;
  void SetupQuestion(Question& questionToAnswer) override;
  Routine LoadVisualHintTemplate() override;
  void PrepareTemplate(const Question& question) override;

 private:
  void FetchProgression();
};

}  // namespace brenzo
