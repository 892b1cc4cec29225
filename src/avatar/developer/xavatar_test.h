#pragma once

#include <string>
#include <vector>

#include "avatar/parts/xavatar.h"
#include "engine/canvas/controls/button.h"

namespace waystone {

/// For developers: builds an avatar on a child "Avatar" with the parts 0 to 3, and switches it from
/// four buttons of 200 by 100 at the top left of the screen.
class XAvatarTest : public Component {
 public:
  /// "改变身体": the next of `bodys` on the part of type 1.
  void ChangeBody();
  /// "激活"
  void Activate();
  /// "设置骨骼与身体": a skeleton with body, hair and face skins and a controller on the body part.
  void SetSkeletonAndBody();
  /// "换头": the next of `hairs` on the body part.
  void ChangeHead();

  std::vector<std::string> bodys;
  std::vector<std::string> hairs;
  Handle<XAvatar> xavatar;
  int bodyIdx = 0;
  int hairidx = 0;

 private:
  void OnWake() override;
  void OnStart() override;
  void AddButtons();
  void AddButton(Transform& canvas, int index, const char* label, void (XAvatarTest::*action)());
};

/// For developers: switches the skin quality of the avatar on its object by the keys U and I, its
/// body's effects by O and its body's controller variant by K.
class XAvatarTestQuality : public Component {
 public:
  std::vector<std::string> bodys;
  std::vector<std::string> hairs;
  Handle<XAvatar> xavatar;
  int bodyIdx = 0;
  int hairidx = 0;
  bool effectVisible = true;
  int bodyType = -1;
  bool isexName = false;

 private:
  void OnWake() override;
  void OnStart() override { xavatar = GetComponent<XAvatar>(); }
  void OnUpdate() override;
};

}  // namespace waystone
