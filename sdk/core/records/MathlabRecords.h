#pragma once

#include <vector>

#include "sdk/core/OrderedMap.h"
#include "sdk/core/Record.h"

namespace brenzo {

// The subtopic that a change of topic leads to.
struct SelectedMathlabTopic {
  QString subtopic_id;
  QString subtopic_name;

  BRENZO_FIELDS(subtopic_id, subtopic_name)
};

// A topic of the math-lab catalogue.
struct MathlabTopicData {
  QString subtopic_id;
  QString subtopic_name;

  BRENZO_FIELDS(subtopic_id, subtopic_name)
};

// Topics by level number, and those by operation name.
using MathlabLevels = OrderedMap<std::vector<MathlabTopicData>>;
using MathlabCatalogue = OrderedMap<MathlabLevels>;

struct AdditionTopic : MathlabTopicData {};
struct DivisionTopic : MathlabTopicData {};
struct FractionTopic : MathlabTopicData {};
struct GeometryTopic : MathlabTopicData {};
struct MixedOperationTopic : MathlabTopicData {};
struct MultiplicationTopic : MathlabTopicData {};
struct NumberSenseTopic : MathlabTopicData {};
struct SubtractionTopic : MathlabTopicData {};

// Topic lists by operation.
struct MathlabData {
  std::vector<AdditionTopic> Addition;
  std::vector<DivisionTopic> Division;
  std::vector<FractionTopic> Fractions;
  std::vector<GeometryTopic> Geometry;
  std::vector<MixedOperationTopic> Mixed_Operations;
  std::vector<MultiplicationTopic> Multiplication;
  std::vector<NumberSenseTopic> Number_sense;
  std::vector<SubtractionTopic> Subtraction;
  int noOfTopics = 0;

  BRENZO_FIELDS(Addition, Division, Fractions, Geometry, Mixed_Operations, Multiplication, Number_sense, Subtraction,
                noOfTopics)
};

}  // namespace brenzo
