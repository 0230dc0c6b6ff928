#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "sdk/core/OrderedMap.h"
#include "sdk/core/Record.h"

namespace brenzo {

// What the questions of a set have in common.
struct Template40 {
  // The visual hint's number, as a number or a text.
  UntypedValue vhNum;
  QString text;
  QString tag;
  QString id;
  QString audio;

  BRENZO_FIELDS(vhNum, text, tag, id, audio)
};

// The values of one question of a set.
struct QList {
  QString subtopicId;
  QStringList options;
  QString topic;
  QString inputMethod;
  int id = 0;
  QStringList categoryIdQuestion;
  QString templateid;
  std::vector<int> answer;
  QString mathRep;
  QStringList categoryIdVh;
  QString qtext;
  OrderedMap<UntypedValue> varVals;

  BRENZO_FIELDS(subtopicId, options, topic, inputMethod, id, categoryIdQuestion, templateid, answer, mathRep,
                categoryIdVh, qtext, varVals)
};

// An operation and its place in the curriculum.
struct Operation40 {
  int stOrder = 0;
  QString name;

  BRENZO_FIELDS(stOrder, name)
};

struct Subtopic40 : Operation40 {};

// The questions of one subtopic, in asking order.
struct Question40 {
  std::vector<std::optional<Template40>> templates;
  int level = 0;
  QString questionStyle;
  std::vector<std::optional<QList>> qList;
  bool tutorial = false;
  Operation40 operation;
  Subtopic40 subtopic;

  BRENZO_FIELDS(templates, level, questionStyle, qList, tutorial, operation, subtopic)
};

}  // namespace brenzo
