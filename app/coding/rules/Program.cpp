/*
 * Edits a list of lines around an optional selected index, which stays within the list because
 * `Add` moves it onto the new line and `Delete` clears it.
 */
#include "app/coding/rules/Program.h"

namespace brenzo {

void Program::Add(ProgramLine line) {
  const auto place = _selected ? _lines.begin() + ++*_selected : _lines.end();
  _lines.insert(place, line);
}

void Program::ToggleSelection(int index) {
  if (index < 0 || index >= std::ssize(_lines)) return;
  _selected = _selected == index ? std::nullopt : std::optional(index);
}

void Program::Delete() {
  if (_lines.empty()) return;
  _lines.erase(_selected ? _lines.begin() + *_selected : _lines.end() - 1);
  _selected.reset();
}

}  // namespace brenzo
