/*
 * Switches a tree item's button between two sets of images and labels; in play an item starts as a
 * leaf until ChangeState is called with true.
 */
#include "ui/framework/lists/xtree_node.h"

#include "engine/objects/frame.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"

namespace waystone {
namespace {

void Show(const Handle<XImage>& image, bool shown) {
  if (image) image->set_visible(shown);
}

}  // namespace

// Outside play the button is found for the template's author.
void XTreeNode::OnWake() {
  if (Frame::isPlaying()) {
    ChangeState(false);
  } else {
    m_XButton = GetComponent<XButton>();
  }
}

void XTreeNode::ChangeState(bool hasChild) {
  if (!m_XButton) return;
  const Handle<XImage>& normal = hasChild ? m_Normal : m_ChildNormal;
  const Handle<XImage>& selected = hasChild ? m_NormalSelect : m_ChildNormalSelect;
  // The other look is hidden first, so that an image shared by both looks ends up visible.
  Show(hasChild ? m_ChildNormal : m_Normal, false);
  Show(hasChild ? m_ChildNormalSelect : m_NormalSelect, false);
  Show(normal, true);
  if (selected) {
    selected->set_visible(true);
    m_XButton->set_selectedGraphic(selected.Get());
  }
  const Handle<XRichText>& other = hasChild ? m_ChildLabel : m_NormalLabel;
  if (other) other->set_text("");
  // Without a leaf label the button keeps the label it already has.
  if (m_ChildLabel) m_XButton->labelText = hasChild ? m_NormalLabel : m_ChildLabel;
}

}  // namespace waystone
