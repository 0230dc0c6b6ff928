#pragma once

#include <vector>

#include "sdk/core/Enumerations.h"
#include "sdk/core/OrderedMap.h"
#include "sdk/core/Record.h"

namespace brenzo {

// A subtopic and its place in a progression.
struct QuestionProgressionItem {
  QString subtopic_id;
  QString name;
  int level = 0;
  int grade = 0;
  QString subject;
  int sequence = 0;
  QString language;

  BRENZO_FIELDS(subtopic_id, name, level, grade, subject, sequence, language)
};

// The subtopics of a subject and grade, in curriculum order.
struct QuestionProgressionList {
  std::vector<QuestionProgressionItem> questionprogressionlist;

  BRENZO_FIELDS(questionprogressionlist)
};

// How often a character was traced, and the names of its sounds and pictures.
struct Played {
  int count = 0;
  QString mainAudioClip;
  QString phoneticClip;
  QString letterObjClip;
  QString imageName;
  QString objectName;

  BRENZO_FIELDS(count, mainAudioClip, phoneticClip, letterObjClip, imageName, objectName)
};

// A child's progress in tracing letters ("ABC") or numbers ("123").
struct TracingProgressionObject {
  QString Subject;
  QString SubSubject;
  QString LastSubmitted;
  OrderedMap<brenzo::Played> Played;

  BRENZO_FIELDS(Subject, SubSubject, LastSubmitted, Played)
};

// A name in the player's language and in English.
struct SubtopicName {
  QString localisedName;
  QString englishName;
};

// A subtopic as the legacy operations see it.
struct Subtopic : ADbObject {
  SubtopicName operation;
  SubtopicName subtopic;
  QuestionStyleType questionStyle{};
};

// An entry of the legacy subtopic list.
struct Subtopic_ID : ADbObject {
  QString subtopic_id;
  QString name;
  QString sequence;

  BRENZO_FIELDS(id, subtopic_id, name, sequence)
};

}  // namespace brenzo
