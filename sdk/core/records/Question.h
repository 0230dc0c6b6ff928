#pragma once

#include <vector>

#include <QStringList>

#include "sdk/core/OrderedMap.h"
#include "sdk/core/Record.h"

namespace brenzo {

// A step of a question that is asked on its own.
struct SubquestionItem {
  int sqnum = 0;
  int sqtype = 0;
  int answer = 0;
  QString sqtext;
  QString sqAt;
  QStringList options;
};

// A variable of a question.
struct QuestionVar {
  QString varType;
  int num = 0;
};

// One question, ready to be shown.
struct Question : ADbObject {
  QString operation;
  int sublevel = 0;
  QString subtopicId;
  QString text;
  QString mathRep;
  // The positions of the right options.
  std::vector<int> answer;
  QStringList options;
  QString tag;
  std::vector<SubquestionItem> sqList;
  std::vector<QuestionVar> vars;
  // The name of the visual hint's template.
  QString VHName;
  TextMap varVals;
  QString inputMethod;
  QString audio;
  QStringList categoryIdQuestion;
  QStringList categoryIdVh;
  QString qText;
};

}  // namespace brenzo
