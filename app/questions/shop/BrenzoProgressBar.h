#pragma once

#include "engine/scene/Controls.h"

namespace brenzo {

// A handle to the bar of a CoinPack.qml, whose count label travels with the bar's end.
class BrenzoProgressBar : public Node {
 public:
  using Node::Node;

  // The count that fills the bar.
  int MaxQuestions() const { return Get("maxQuestions").toInt(); }

  void SetProgressBar(int progress) const {
    Find<Label>("ProgressText").SetText(QString::number(progress));
    Find<ProgressBar>("ProgressBar").SetProgress(static_cast<double>(progress) / MaxQuestions());
  }
  void HideProgressBar() const { Find<ProgressBar>("ProgressBar").SetProgress(0); }
};

}  // namespace brenzo
