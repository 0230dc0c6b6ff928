/*
 * Handles two separate things: a panel of game tiles, opened and closed by buttons, and an advert.
 * For the advert, the settings supply picture address and text, MakeAdvert builds the hidden
 * layout, and ShowCrossPromotionPanel asks the display rule. If that agrees, a routine fetches the
 * picture and DisplayCrossPromotionGame shows the result, provided that both layout and picture
 * are there.
 */
#include "app/home/promotion/BrenzoCrossPromotion.h"

#include <algorithm>

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/home/games/GameIcon.h"
#include "app/home/promotion/AdvertRule.h"
#include "app/services/AppSession.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/device/Device.h"
#include "engine/network/Http.h"
#include "engine/storage/Preferences.h"
#include "sdk/manager/facades/CrossPromotionInterface.h"
#include "sdk/storage/AssetBundle.h"

namespace brenzo {
namespace {

// By the device's language, whichever one the backend's texts are in.
QString LocaliseDownloadText() {
  // Only the part before the hyphen counts: "da-DK" becomes "da" and gives "Hent".
  const QString language = ThisDevice().Facts().locale.section('-', 0, 0).toLower();
  if (language == "da") return "Hent";
  if (language == "sv") return "Ladda Ner";
  if (language == "nb" || language == "nn" || language == "no") return "Nedlasting";
  return "Download";
}

}  // namespace

BrenzoCrossPromotion::BrenzoCrossPromotion(const Node& parent)
    : Component("app/home/promotion/BrenzoCrossPromotion.qml", parent) {
  _crossPromotionPanel.Find<Button>("BackButton").OnClick(this, &BrenzoCrossPromotion::CloseCrossPromoPanel);
}

void BrenzoCrossPromotion::OpenCrossPromoPanel(bool) {
  Audio().Play("buttonclick");
  // The tiles are built on the first opening and kept for later ones. The game that is running is
  // left out of them.
  if (const Node tiles = _crossPromotionPanel.Find("Tiles"); tiles.ChildCount() == 0) {
    auto games = PromotedGame::All();
    std::erase_if(games, [](const PromotedGame& game) { return game.id == AppSession::GameName(); });
    Create<GamesContent>(tiles, games);
  }
  Frame().BringToFrontOfMenu(Root());
  _crossPromotionPanel.Show();
}

void BrenzoCrossPromotion::CloseCrossPromoPanel() {
  Audio().Play("buttonclick");
  _crossPromotionPanel.Hide();
}

// Only stores the values. The picture is fetched when an advert is due, and the text is put in
// when it is shown.
void BrenzoCrossPromotion::CrossPromotionSettingsReceived(const JsonValue& settings) {
  _imageURL = Json::Text(Json::Member(settings, "imageLink"));
  _displayText = Json::Text(Json::Member(settings, "text"));
}

void BrenzoCrossPromotion::DownloadedCrosspromotionAssetbundle(const AssetBundle& bundle) {
  auto* promotion = Frame().MenuScreen<BrenzoCrossPromotion>();
  if (!promotion) return;
  // Nothing is taken from the bundle; the asset's name merely decides whether the built-in layout
  // gets loaded.
  if (std::ranges::count(bundle.allAssets, "CrossPromoAdvertisement", &BundleAsset::name) > 0) promotion->MakeAdvert();
  promotion->ShowCrossPromotionPanel();
}

void BrenzoCrossPromotion::GenerateCrossPromotion() {
  auto* promotion = Frame().MenuScreen<BrenzoCrossPromotion>();
  if (!promotion) return;
  promotion->MakeAdvert();
  promotion->ShowCrossPromotionPanel();
}

void BrenzoCrossPromotion::MakeAdvert() {
  Node& advert = _crossPromotionAdvertisement;
  // Both static entry points may come here repeatedly; one layout, with its buttons connected
  // once, serves them all.
  if (advert) return;
  advert = Node::Load("app/home/promotion/CrossPromoAdvertisement.qml", Root());
  Log::Info(advert.Name());
  advert.Find<Button>("Panel/DownloadButton").OnClick(this, &BrenzoCrossPromotion::OpenCrossPromotionURL);
  advert.Find<Button>("Panel/CloseButton").OnClick(this, &BrenzoCrossPromotion::CloseCrossPromoAdvertisement);
}

void BrenzoCrossPromotion::ShowCrossPromotionPanel() {
  // The call itself moves the stored counters, so it belongs here once for each visit and not in a
  // mere query.
  if (CountVisitForAdvert()) Start(ShowCrossPromotionTitle());
}

Routine BrenzoCrossPromotion::ShowCrossPromotionTitle() {
  Log::Info("IMAGE URL IS " + _imageURL);
  if (_imageURL.size() > 1) {
    HttpRequest request;
    request.url = _imageURL;
    const Future<HttpResponse> download = Web().Send(request);
    const HttpResponse response = co_await download;
    // A failed download also drops any earlier picture, and with a null picture the advert stays
    // hidden.
    _crossPromotionImage = response.Succeeded() ? QImage::fromData(response.body) : QImage();
  }
  DisplayCrossPromotionGame();
}

void BrenzoCrossPromotion::DisplayCrossPromotionGame() {
  const Node& advert = _crossPromotionAdvertisement;
  if (!advert || _crossPromotionImage.isNull()) return Log::Info("There is no cross-promotion advert to show");
  // Must be read before the Toggle below. If the advert is already up, the current state is the
  // one it set itself, and saving that would lose the state to restore on closing.
  if (!advert.IsVisible()) _initialUIState = LearningUI().IsEnabled();
  Frame().BringToFrontOfMenu(Root());
  advert.Show();
  LearningUI().Toggle(true);
  advert.Find<Button>("DownloadButton").SetText(LocaliseDownloadText());
  advert.Find<Label>("DownloadText").SetText(_displayText);
  advert.Find<Picture>("CrossPromoImage").SetImage(_crossPromotionImage);
}

void BrenzoCrossPromotion::OpenCrossPromotionURL() {
  // The link is read from the preferences at the moment of the tap; it is not among the values
  // kept from the settings.
  OpenBehindGate(this, Prefs().GetString(CrossPromotionInterface::kLinkKey));
}

void BrenzoCrossPromotion::CloseCrossPromoAdvertisement() {
  Audio().Play("buttonclick");
  _crossPromotionAdvertisement.Hide();
  Log::Info(QString("Setting UI to ") + (_initialUIState ? "True" : "False"));
  // Puts back the state saved when the advert came up.
  LearningUI().Toggle(_initialUIState);
}

}  // namespace brenzo
