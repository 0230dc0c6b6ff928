#pragma once

#include <memory>

#include <QString>

#include "engine/core/Event.h"

namespace brenzo::bubbles {

// All that the game asks of the learning layer, beside the learning-UI flag and the companion.
class LearningLayer {
 public:
  virtual ~LearningLayer() = default;

  // Raised with a series' id and the coins that it earned. A series that is left early may raise nothing.
  virtual Event<QString, float>& RewardEvent() = 0;
  virtual void StartCompulsoryQuestions(const QString& rewardId, int questions, float coinsPerQuestion) = 0;
  virtual void StartReviveQuestions(const QString& rewardId, float goal, float current, float coinsPerQuestion) = 0;
  // A series that goes on where the last one with this id was left.
  virtual void StartShopQuestions(const QString& rewardId, int questions, float coins) = 0;
  // The right answers kept towards the series with this id.
  virtual int QuestionsAnswered(const QString& rewardId) const = 0;
  virtual void OpenShop() = 0;
  // Leaves the game for the app's home screen.
  virtual void ShowParentsPanel() = 0;
};

// The app's own.
std::unique_ptr<LearningLayer> AppLearningLayer();

}  // namespace brenzo::bubbles
