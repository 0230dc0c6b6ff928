#pragma once

#include "engine/scene/Controls.h"

namespace brenzo {

// Like ScrollArea::OnScrolled, but deaf to moves that layout or code make.
void OnUserScroll(const ScrollArea& area, const Owner* owner, std::function<void(QPointF)> handler);

// Swallows every tap on the learning layer for a moment, so that a double tap does not act twice.
void BlockInputBriefly();

}  // namespace brenzo
