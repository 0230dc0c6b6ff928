#pragma once

class QQuickWindow;

namespace brenzo {

// Lets the keyboard reach only what a tap could reach: a control that is hidden, or lies under one of the kit's
// Blockers (a dialog, a page, the busy overlay), gets no keys even if it has the focus, and Tab passes over it.
void GuardKeyboard(QQuickWindow& window);

}  // namespace brenzo
