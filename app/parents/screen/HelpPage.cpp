/*
 * Wires the help page once, in its constructor, and then toggles answers on presses. One word ties
 * everything together: it is found in the name of the pressed entry and then serves as the key of
 * the open set, as the prefix of the answer's node and as the reported value. The set belongs to
 * the page and not to one visit, so closing and opening the page leaves it as it was.
 */
#include "app/parents/screen/HelpPage.h"

#include <algorithm>
#include <array>

#include "app/frame/BrenzoScreenNames.h"
#include "app/home/HomeReports.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/scene/Controls.h"

namespace brenzo {

namespace {

// Of a name with several of these words, the first one here counts.
constexpr std::array kEntryWords{"Data", "Bug", "Help", "MoreBrenzo"};
constexpr double kOpenArrowDegrees = 270;
const QColor kOpenArrowTint = QColor::fromRgbF(0.95F, 0.74F, 0.05F);

void SetArrow(const Node& entry, double degrees, const QColor& tint) {
  const auto arrow = entry.Find<Picture>("Arrow");
  arrow.SetRotation(degrees);
  arrow.SetTint(tint);
}

}  // namespace

HelpPage::HelpPage(const Node& parent) : Component("app/parents/screen/HelpPage.qml", parent) {
  Find<Button>("BackButton").OnClick(this, &HelpPage::HelpClose);
  for (const QString word : kEntryWords) {
    // The nodes must keep to this naming: "Bug" needs "BugEntry" here and "BugAnswer" when the
    // entry is pressed.
    const auto entry = Find<Button>(word + "Entry");
    entry.OnClick(this, [this, entry] { PressedFAQListItem(entry); });
    SetArrow(entry, 0, Qt::white);
  }
}

void HelpPage::HelpOpen() {
  Audio().Play("buttonclick");
  ReportFrom(BrenzoScreenNames::HomeScreenParent, EventName::ParentScreen_faqClk);
  Root().Show();
}

void HelpPage::HelpClose() {
  Audio().Play("buttonclick");
  Root().Hide();
  ReportFrom(BrenzoScreenNames::FaqScreen, EventName::Parents_FAQ_backBtnClk);
}

void HelpPage::PressedFAQListItem(const Node& entry) {
  Audio().Play("buttonclick");
  const auto found = std::ranges::find_if(kEntryWords, [&](const char* word) { return entry.Name().contains(word); });
  std::optional<QString> word;
  if (found == kEntryWords.end()) {
    // A name with none of the words has no answer to open: its arrow turns invisible, and the
    // press is still reported, with an empty name.
    SetArrow(entry, 0, Qt::transparent);
  } else {
    word = *found;
    // remove() tells whether the word was in the set, so one call both tests and closes. First
    // press on "Data": nothing removed, it opens and is inserted; second press: removed, it
    // closes.
    const bool opens = !_openAnswers.remove(*word);
    if (opens) _openAnswers.insert(*word);
    Find(*word + "Answer").SetVisible(opens);
    SetArrow(entry, opens ? kOpenArrowDegrees : 0, opens ? kOpenArrowTint : QColor(Qt::white));
  }
  ReportFrom(BrenzoScreenNames::HomeScreenParent, EventName::ParentScreen_faqQuestionClk, {{"faq_btn_name", word}});
}

}  // namespace brenzo
