#pragma once

#include "ui/controls/media/xvideo_helper.h"

namespace waystone {

/// Shows 0 to n stars at the places laid out for each count, reusing the star objects; without stars,
/// or with more than are laid out, it shows its empty background.
class XStarsGroup final : public Component {
 public:
  int starNum() const { return m_StarNum; }
  void set_starNum(int value);
  void Refersh(int num);
  /// Hides every shown star into the pool.
  void Clear();

  Handle<SceneObject> m_template;
  Handle<SceneObject> emptyBg;
  /// Entry n - 1 places n stars.
  std::vector<RectTransformArrays> points;
  std::vector<Handle<SceneObject>> objPools;
  std::vector<Handle<SceneObject>> items;
  int m_StarNum = 0;

 private:
  void OnStart() override;

  SceneObject& TakeStar();
  void SetEmpty(bool empty) const;
};

}  // namespace waystone
