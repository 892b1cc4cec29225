#pragma once

#include <deque>
#include <unordered_set>

#include "engine/objects/scene_object.h"

namespace waystone {

class CanvasGroup;
class Text;

/// Short texts for developers, above everything else. It builds itself, and lasts for the whole run.
class SystemTipGUI final : public Component {
 public:
  /// Made at first use. Empty once the game is shutting down.
  static Handle<SystemTipGUI> Instance();
  /// Does nothing in what players get.
  static void ShowTip(std::string content);

  /// Ignores a text that is shown or waiting already.
  void Add(std::string tip);

  /// Further tips wait.
  static inline int s_MaxTipNum = 8;

 private:
  struct TextGUI {
    Handle<RectTransform> p_Transform;
    Handle<Text> p_Text;
    Handle<CanvasGroup> p_CanvasGroup;

    bool operator==(const TextGUI&) const = default;
  };

  void PlayTipOne();
  TextGUI TakeRow();
  TextGUI CreateRow();
  void EndTip(const TextGUI& row, const std::string& tip);

  static inline Handle<SystemTipGUI> s_Instance;

  std::deque<TextGUI> m_Pool;
  /// Oldest first.
  std::vector<TextGUI> m_Curr;
  std::deque<std::string> m_Queue;
  std::unordered_set<std::string> m_Showings;
  /// The height from which rows rise.
  float m_Spos = 80;
};

}  // namespace waystone
