#pragma once

#include "engine/scene/Node.h"

namespace brenzo {

// Fills a StatisticsView from the cached statistics, which are always the current child's.
class BrenzoStatsDisplayCreator {
 public:
  explicit BrenzoStatsDisplayCreator(Node view) : _view(std::move(view)) {}

  // While nothing is cached, a note takes the place of the figures.
  void Refresh() const;
  void DisplayStatsSummary() const;
  void DisplayWeeklySummary() const;
  void DisplaySubjectsSummary() const;

 private:
  Node _view;
};

}  // namespace brenzo
