#pragma once

#include <memory>
#include <vector>

#include "engine/input/events/handlers.h"

namespace waystone {

/// Click outside closes: while `IsEnable`, a press that leaves the selection outside this object and
/// outside every ignored object fires `closeFunc`. On a desktop the check follows a press of the left
/// button (or, without one, the end of the first touch); on a phone the beginning of the first touch.
/// It looks in the late update, once the event system has taken the press into its selection.
class XClickComponent final : public Component {
 public:
  using CloseEventLua = Event<>;

  void ClickFunc();
  /// Duplicates are kept.
  void AddIngoreList(Handle<SceneObject> go);
  std::vector<Handle<SceneObject>>& ingoreList();

  bool IsEnable = false;
  CloseEventLua m_closeFunc;

 private:
  template <class>
  friend struct Bindings;

  void OnLateUpdate() override;
  void OnDestroy() override { m_IngoreList.reset(); }

  static bool PressedThisFrame();
  bool IsInside(const Transform& selected) const;

  std::unique_ptr<std::vector<Handle<SceneObject>>> m_IngoreList;
};

/// Reports how many clicks a series reached a quarter second after its first click.
class XDoubleClick final : public Component, public PointerClickHandler {
 public:
  static constexpr float c_SeriesSeconds = 0.25f;

  void OnPointerClick(PointerEventData& event) override;
  void onClicks();

  Callback<void(int)> onClickCount;
  int clickCount = 0;

 private:
  void OnDestroy() override { onClickCount = nullptr; }
};

/// Reports pointer down, up, exit and enter as 1 to 4.
class XVoiceClickDown final : public Component,
                              public PointerDownHandler,
                              public PointerUpHandler,
                              public PointerExitHandler,
                              public PointerEnterHandler {
 public:
  enum EventKind { Down = 1, Up = 2, Exit = 3, Enter = 4 };

  void OnPointerDown(PointerEventData& /*event*/) override { Report(Down); }
  void OnPointerUp(PointerEventData& /*event*/) override { Report(Up); }
  void OnPointerExit(PointerEventData& /*event*/) override { Report(Exit); }
  void OnPointerEnter(PointerEventData& /*event*/) override { Report(Enter); }

  Callback<void(int)> onEventType;

 private:
  void Report(EventKind kind) const {
    if (onEventType) onEventType(kind);
  }
};

}  // namespace waystone
