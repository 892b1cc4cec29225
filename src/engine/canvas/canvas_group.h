#pragma once

#include "engine/canvas/canvas_element.h"

namespace waystone {

/// Fades, locks or lets pointers through all that is on and below its object. Groups multiply.
class CanvasGroup final : public CanvasElement {
 public:
  /// What the groups on and above an object come to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const Transform& node);

  float alpha() const { return m_Own.alpha; }
  void set_alpha(float alpha) { Change(m_Own.alpha, Clamp01(alpha)); }
  bool interactable() const { return m_Own.interactable; }
  void set_interactable(bool interactable) { Change(m_Own.interactable, interactable); }
  bool blocksRaycasts() const { return m_Own.blocksRaycasts; }
  void set_blocksRaycasts(bool blocks) { Change(m_Own.blocksRaycasts, blocks); }
  bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
  void set_ignoreParentGroups(bool ignore) { Change(m_IgnoreParentGroups, ignore); }

 private:
  void OnEnable() override { TellElements(); }
  void OnDisable() override { TellElements(); }

  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value && isActiveAndEnabled()) TellElements();
  }
  void TellElements();

  Effect m_Own;
  bool m_IgnoreParentGroups = false;
};

}  // namespace waystone
