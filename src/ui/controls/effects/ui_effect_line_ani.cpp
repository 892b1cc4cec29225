#include "ui/controls/effects/ui_effect_line_ani.h"

namespace waystone {
namespace {

const PropertyId c_MainTexST{"_MainTex_ST"};

// The Z angle that turns the child's up axis toward the far end; the side is read from the cross
// product of the two world positions.
float LineAngle(Vector3 from, Vector3 to) {
  const float angle = Angle(to - from, Vector3::up);
  return Cross(from, to).y > 0 ? 360 - angle : angle;
}

}  // namespace

void UIEffectLineAni::OnStart() {
  if (transform().childCount() > 0) childTran = transform().GetChild(0);
  if (!m_renderer) m_renderer = GetComponentInChildren<Renderer>();
  if (m_renderer && !m_HasBlock) {
    m_renderer->GetPropertyBlock(m_materialPropertyBlock);
    m_HasBlock = true;
  }
}

void UIEffectLineAni::CreateLine(Handle<Transform> start, Handle<Transform> end, float rate) {
  if (!start || !end || !childTran) return;
  const Vector3 from = start->position(), to = end->position();
  const float distance = Distance(from, to);
  childTran->set_position(from + (to - from).normalized() * (distance / 2));

  Vector3 angles = childTran->localEulerAngles();
  angles.z = LineAngle(from, to);
  childTran->set_localEulerAngles(angles);

  const Vector3 scale = childTran->localScale();
  childTran->set_localScale(Vector3(scale.x, distance * rate, scale.z));

  tempVec4 = Vector4(1, distance * rate, 0, 0);
  if (!m_renderer) return;
  m_materialPropertyBlock.SetVector(c_MainTexST, tempVec4);
  m_renderer->SetPropertyBlock(&m_materialPropertyBlock);
}

}  // namespace waystone
