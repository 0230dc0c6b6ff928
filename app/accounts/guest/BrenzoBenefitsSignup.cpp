#include "app/accounts/guest/BrenzoBenefitsSignup.h"

#include "engine/scene/Layers.h"

namespace brenzo {

BrenzoBenefitsSignup::BrenzoBenefitsSignup()
    : Component("app/accounts/guest/BrenzoBenefitsSignup.qml", LayerNode(Layer::Gate)) {
  _pages[0].Find<Button>("NextButton").OnClick(this, &BrenzoBenefitsSignup::ShowScreenTwo);
  _pages[1].Find<Button>("NextButton").OnClick(this, &BrenzoBenefitsSignup::ShowScreenThree);
  _pages[2].Find<Button>("NextButton").OnClick(this, &BrenzoBenefitsSignup::HideScreens);
  for (const Node& page : _pages) page.Find<Button>("CloseButton").OnClick(this, &BrenzoBenefitsSignup::HideScreens);
}

void BrenzoBenefitsSignup::ShowScreenOne() {
  auto& benefits = InstanceOrNew<BrenzoBenefitsSignup>();
  benefits.Root().BringToFront();
  benefits.ShowOnly(benefits._pages[0]);
}

void BrenzoBenefitsSignup::ShowOnly(const Node& shown) {
  for (const Node& page : _pages) page.SetVisible(page == shown);
}

}  // namespace brenzo
