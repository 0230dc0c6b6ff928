#pragma once

#include "app/coding/rules/Program.h"
#include "engine/scene/Controls.h"

namespace brenzo {

// A handle to a CommandPanel.qml: the program list, the command buttons, the repeat picker and the three controls.
class CommandPanel : public Node {
 public:
  using Node::Node;

  void SetupCommandUI(CommandStyle style, CommandSet set) const;
  // Makes and drops only the lines that differ from those shown.
  void ShowProgram(const ProgramLines& lines, CommandStyle style, CommandSet set) const;
  void ClearProgram() const { ShowProgram({}, {}, {}); }
  // Lights the selected or the running line.
  void HighlightLine(std::optional<int> index) const { Set("highlighted", index.value_or(-1)); }
  void ScrollToEnd() const;

  void OpenIndexPanel(Command command) const;
  void DestroyIndexPanel() const { Set("asked", QString()); }

  Button CommandButton(Command command) const { return Find<Button>("CommandButtonsPanel/" + NameOf(command)); }
  // Counted from 1. The handle is empty when there is no such line.
  Button Line(int number) const { return TryFind<Button>(QString("Line%1").arg(number)); }
  Button RepeatCount(int count) const { return Find<Button>(QString("IndexPanel/Count%1").arg(count)); }
  Button PlayButton() const { return Find<Button>("PlayButton"); }
  Button RefreshButton() const { return Find<Button>("RefreshButton"); }
  Button DeleteButton() const { return Find<Button>("ProgDeleteButton"); }
};

}  // namespace brenzo
