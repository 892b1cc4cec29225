#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

class XButton;
class XImage;
class XRichText;

/// On a tree menu's item: switches its button between the look of a node with children and that of a
/// leaf. All its references come with the template.
class XTreeNode : public Component {
 public:
  /// Nothing without a button.
  void ChangeState(bool hasChild);

  Handle<XButton> m_XButton;
  // The look of a node with children.
  Handle<XImage> m_Normal;
  Handle<XImage> m_NormalSelect;
  Handle<XRichText> m_NormalLabel;
  // The look of a leaf.
  Handle<XImage> m_ChildNormal;
  Handle<XImage> m_ChildNormalSelect;
  Handle<XRichText> m_ChildLabel;

 protected:
  void OnWake() override;
};

}  // namespace waystone
