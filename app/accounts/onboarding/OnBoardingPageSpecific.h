#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// One card of an onboarding page: a title, perhaps a picture, and what choosing it stands for.
class OnBoardingPageSpecific : public Component {
 public:
  OnBoardingPageSpecific(const QString& cardTemplate, const Node& parent, const QString& name, const QString& title);

  void LoadPicture(const QString& url);
  // Not for a card that is only there to be looked at.
  Toggle CardToggle() const { return Root().As<Toggle>(); }
  // Also called when the card is switched on by code.
  void OnChosen(std::function<void()> handler);

  const QString Title;
  int intGrade = 0;
  int Id = 0;
  int SubjectId = 1;
  QString subjectIdentifier;
};

// Fetches one of the onboarding's pictures. A failed download leaves what the picture shows.
void LoadOnboardingPicture(const Owner* owner, const QString& url, const Picture& picture);

}  // namespace brenzo
