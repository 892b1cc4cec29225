/*
 * Plays sheet animations through one material per group name, kept in a static map. Starting takes
 * the group's material and then writes the settings; enabling and SetSeqData write them again.
 * Each write also sets the start time, so it restarts the whole group.
 */
#include "ui/controls/images/ximage_sequence.h"

#include "engine/base/log.h"
#include "engine/objects/time.h"
#include "scene/shaders/xshader.h"

namespace waystone {

void XImageSequence::SetSeqData(int xcount, int ycount, int speed, float luminance) {
  m_XCount = xcount;
  m_YCount = ycount;
  m_Speed = speed;
  m_Luminance = luminance;
  UpdateSeqMaterial();
}

Ref<Material> XImageSequence::GenNewMaterial() const {
  // The lookup leaves an empty entry when the shader is missing, so a later call tries again.
  Ref<Material>& shared = s_Materials[groupName];
  if (shared) return shared;
  if (const Handle<Shader> shader = XShader::GetShader("X_Shader/G_GUI/FrameAnimation")) {
    shared = MakeAsset<Material>(shader);
    shared->set_name(groupName);
  }
  return shared;
}

void XImageSequence::CheckMaterial() {
  if (groupName.empty()) return Log::Error("XImageSequence::CheckMaterial m_GroupName IsNullOrEmpty");
  // Once a material is held, a changed groupName no longer moves the image to another group.
  if (m_SeqMaterial) return;
  m_SeqMaterial = GenNewMaterial();
  set_material(m_SeqMaterial);
}

void XImageSequence::UpdateSeqMaterial() const {
  if (!m_SeqMaterial) return;
  m_SeqMaterial->SetInt("_XCount", m_XCount);
  m_SeqMaterial->SetInt("_YCount", m_YCount);
  m_SeqMaterial->SetInt("_Speed", m_Speed);
  m_SeqMaterial->SetFloat("_Luminance", m_Luminance);
  // With 4 by 4 frames at speed 15, one round from this moment takes 16 / 15, or about 1.07
  // seconds.
  m_SeqMaterial->SetFloat("_STime", Time::realTime());
}

void XImageSequence::InitMaterial() {
  CheckMaterial();
  UpdateSeqMaterial();
}

void XImageSequence::OnStart() {
  XImage::OnStart();
  InitMaterial();
}

void XImageSequence::OnEnable() {
  XImage::OnEnable();
  // Before the first start there is no material yet, so this does nothing and OnStart writes the
  // settings.
  UpdateSeqMaterial();
}

}  // namespace waystone
