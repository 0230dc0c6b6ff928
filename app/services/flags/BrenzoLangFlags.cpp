/*
 * Fills a dialog with one flag for each language id that the SDK lists, and keeps the busy overlay
 * up while their pictures load. With no icon cached, Open starts a request; its success leads
 * through OnSUccess to InstantiateGO, which reads the languages back from the SDK and not from the
 * reply text. The choice lives in the icons themselves until SaveBtn copies the selected one's
 * picture to the host.
 */
#include "app/services/flags/BrenzoLangFlags.h"

#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/services/AppSession.h"
#include "app/services/flags/FlagIcon.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

BrenzoLangFlags::BrenzoLangFlags(const Node& parent, Picture currentFlag)
    : Component("app/services/flags/BrenzoLangFlags.qml", parent), _currentFlag(std::move(currentFlag)) {
  Find<Button>("SaveButton").OnClick(this, &BrenzoLangFlags::SaveBtn);
}

BrenzoLangFlags::~BrenzoLangFlags() {
  // A dialog destroyed during a fetch would otherwise leave its overlay up. The overlay may itself
  // have gone first, hence the Instance check.
  if (_holdsOverlay && BrenzoWorkingScreen::Instance()) WorkingScreen().Release();
}

void BrenzoLangFlags::Open() { _cachedIcons.empty() ? FetchData() : ShowFlags(); }

void BrenzoLangFlags::FetchData() {
  // _holdsOverlay also marks a fetch under way, so a second tap neither asks again nor doubles the
  // flags. Onfail clears it, which lets the next Open retry.
  if (!_cachedIcons.empty() || _holdsOverlay) return;
  HoldOverlay(true);
  StartNow();
}

void BrenzoLangFlags::ShowFlags() {
  if (!_cachedIcons.empty()) HandleParentObj(true);
}

void BrenzoLangFlags::SaveBtn() {
  for (const FlagIcon* icon : _cachedIcons) {
    // SetFlagNLang ticks the current language's tile without selecting the icon, so saving before
    // any choice just closes the dialog.
    if (icon->IsSelected()) ShowAsCurrent(*icon);
  }
  HandleParentObj(false);
}

void BrenzoLangFlags::HandleParentObj(bool show) {
  if (show) Root().BringToFront();
  Root().SetVisible(show);
}

void BrenzoLangFlags::StartNow() {
  Sdk()
      .GetAllFlagNList(AppSession::GameName(), AppSession::PlatformName())
      .OnSuccess(this, [this](const QString& reply) { OnSUccess(reply); })
      .OnFailure(this, [this](const Failure& failure) { Onfail(failure); });
}

void BrenzoLangFlags::OnSUccess(const QString& reply) {
  Log::Info("Call " + reply);
  InstantiateGO();
}

void BrenzoLangFlags::Onfail(const Failure& failure) {
  HoldOverlay(false);
  ReportFailure("Language list", failure);
}

void BrenzoLangFlags::InstantiateGO() {
  for (const int id : Sdk().GetAllFlagIDS()) AddIcon(id);
  // An empty list ends like a failed request, because no picture would ever arrive to release the
  // overlay.
  if (_cachedIcons.empty()) return Onfail({});
  ShowFlags();
}

void BrenzoLangFlags::AddIcon(int id) {
  FlagIcon* icon = Create<FlagIcon>(Find("Flags"), FlagIconConstructor{
                                                       .Id = id,
                                                       .Language = Sdk().GetFlagLangName(id).value_or(""),
                                                       .Code = Sdk().GetFlagLangCode(id).value_or(""),
                                                       .IsActive = Sdk().GetFlagIsActive(id),
                                                       .FlagUrl = Sdk().GetFlagURL(id).value_or(""),
                                                       .Version = Sdk().GetFlagVersion(id).value_or(0),
                                                   });
  icon->Chosen.Subscribe(this, [this, icon] {
    for (FlagIcon* other : _cachedIcons) other->SetSelected(other == icon);
  });
  icon->PictureArrived.Subscribe(this, [this, icon] {
    DisableWorkingScreen();
    if (icon->IsCurrentLanguage()) ShowAsCurrent(*icon);
  });
  // Counted, and subscribed to above, before the picture is asked for, so that even an immediate
  // arrival is noticed and finds its own count.
  ++_picturesAwaited;
  icon->SetFlagNLang();
  _cachedIcons.push_back(icon);
}

void BrenzoLangFlags::DisableWorkingScreen() {
  if (--_picturesAwaited == 0) HoldOverlay(false);
}

void BrenzoLangFlags::HoldOverlay(bool hold) {
  _holdsOverlay = hold;
  hold ? WorkingScreen().ShowFrozen() : WorkingScreen().Release();
}

void BrenzoLangFlags::ShowAsCurrent(const FlagIcon& icon) const {
  if (!icon.GetSprite().isNull()) _currentFlag.SetImage(icon.GetSprite());
}

}  // namespace brenzo
