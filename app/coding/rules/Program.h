#pragma once

#include <optional>

#include "app/coding/rules/Command.h"

namespace brenzo {

struct ProgramLine {
  Command command;
  // Above 1 only in the repeat set.
  int count = 1;

  bool operator==(const ProgramLine&) const = default;
};

using ProgramLines = std::vector<ProgramLine>;

// The program that the child is editing: its lines, of which one may be selected.
class Program {
 public:
  const ProgramLines& Lines() const { return _lines; }
  bool IsEmpty() const { return _lines.empty(); }
  std::optional<int> Selected() const { return _selected; }

  // At the end; or after the selected line, and then the selection moves on to the new one.
  void Add(ProgramLine line);
  // Selects a line, or lets go of it when it is the selected one.
  void ToggleSelection(int index);
  // Removes the selected line, or else the last.
  void Delete();

 private:
  ProgramLines _lines;
  std::optional<int> _selected;
};

}  // namespace brenzo
