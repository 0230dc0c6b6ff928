/*
 * Shows one language as a toggle with a flag picture, and reports taps and picture arrivals to its
 * owner through events. It does not select itself when tapped: the owner answers Chosen by calling
 * SetSelected on the icons.
 */
#include "app/services/flags/FlagIcon.h"

#include "app/services/downloads/BrenzoDownloadHandler.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

FlagIcon::FlagIcon(const Node& parent, FlagIconConstructor flag)
    : Component("app/services/flags/FlagIcon.qml", parent), _flag(std::move(flag)) {
  _tile.SetName(_flag.Code);
  _tile.SetText(_flag.Language);
  _tile.OnClick(this, &FlagIcon::SetLang);
}

void FlagIcon::SetFlagNLang() {
  _tile.SetOn(IsCurrentLanguage());
  Downloads().LoadImage(this, _flag.FlagUrl, _flag.Version, [this](const QImage& image) { LoadImage(image); });
}

void FlagIcon::SetLang() { Chosen.Raise(); }

void FlagIcon::SetSelected(bool selected) {
  _isSelected = selected;
  _tile.SetOn(selected);
}

bool FlagIcon::IsCurrentLanguage() const { return _flag.Code == Sdk().ConvertedCurrLang(); }

void FlagIcon::LoadImage(const QImage& image) {
  // Stored before the event is raised, since the picker's handler reads GetSprite while it runs.
  _flagSprite = image;
  Find<Picture>("FlagImage").SetImage(image);
  PictureArrived.Raise();
}

}  // namespace brenzo
