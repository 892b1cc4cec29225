/*
 * Drives an avatar by hand, from buttons in one component and from keys in the other. The button
 * component builds its own avatar in OnStart, then a canvas whose buttons call its public methods,
 * which hand asset names to the avatar's parts and step through the lists by index. The key
 * component builds nothing: it works on the avatar found on its own object and does nothing while
 * there is none.
 */
#include "avatar/developer/xavatar_test.h"

#include "avatar/parts/xavatar_body_part.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/hits/graphic_raycaster.h"
#include "engine/canvas/text/text.h"
#include "engine/input/events/event_system.h"
#include "engine/input/input.h"
#include "engine/objects/rect_transform.h"

namespace waystone {
namespace {

constexpr Vector2 c_ButtonSize{200, 100};

std::string Template(std::string_view name) {
  return std::string(name) + std::string(XAvatarPart::c_TemplateExtension);
}

std::vector<std::string> Templates(std::initializer_list<std::string_view> names) {
  std::vector<std::string> list;
  for (const std::string_view name : names) list.push_back(Template(name));
  return list;
}

std::vector<std::string> Bodies() {
  return Templates({"n_bh_tpose", "n_blxr_tpose", "n_ce_tpose", "m_1jzq_tpose"});
}
std::vector<std::string> Hairs() {
  return Templates({"z_zs_tou_skin", "z_qs_yysz_tou_skin", "z_qs_wlsz_tou_skin"});
}

/// The next index of a list, back to 0 past its end.
int Advance(int index, const std::vector<std::string>& list) {
  // With three entries 0 goes to 1 and 2 goes back to 0. The empty list is split off because a
  // remainder by zero is undefined.
  return list.empty() ? 0 : (index + 1) % static_cast<int>(list.size());
}

}  // namespace

void XAvatarTest::OnWake() {
  bodys = Bodies();
  hairs = Hairs();
}

void XAvatarTest::OnStart() {
  SceneObject& holder = SceneObject::Create("Avatar", &transform());
  xavatar = &holder.AddComponent<XAvatar>();
  // The parts are added before the buttons exist; ChangeBody and SetSkeletonAndBody later ask for
  // types 1 and 0 from among them.
  for (int type = 0; type < 4; ++type) xavatar->AddPart(type);
  AddButtons();
}

void XAvatarTest::AddButtons() {
  // Clicks reach a canvas through the event system, which a bare developer scene may lack.
  if (!EventSystem::current()) SceneObject::Create("EventSystem").AddComponent<EventSystem>();
  SceneObject& canvas = SceneObject::Create("XAvatarTestButtons", &transform());
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<GraphicRaycaster>();
  AddButton(canvas.transform(), 0, "改变身体", &XAvatarTest::ChangeBody);
  AddButton(canvas.transform(), 1, "激活", &XAvatarTest::Activate);
  AddButton(canvas.transform(), 2, "设置骨骼与身体", &XAvatarTest::SetSkeletonAndBody);
  AddButton(canvas.transform(), 3, "换头", &XAvatarTest::ChangeHead);
}

// Stacked down from the top left corner, as an immediate-mode panel lays them out.
void XAvatarTest::AddButton(Transform& canvas, int index, const char* label, void (XAvatarTest::*action)()) {
  SceneObject& object = SceneObject::Create(label, &canvas);
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.set_anchorMin({0, 1});
  rect.set_anchorMax({0, 1});
  rect.set_pivot({0, 1});
  rect.set_sizeDelta(c_ButtonSize);
  // Anchor and pivot are the top left corner and y grows upward, so lower buttons have a negative
  // y: index 2 sits at -200.
  rect.set_anchoredPosition({0, -c_ButtonSize.y * static_cast<float>(index)});
  object.AddComponent<ImageGraphic>();
  object.AddComponent<Button>().onClick.Add({this, action});
  SceneObject& caption = SceneObject::Create("Text", &object.transform());
  RectTransform& captionRect = caption.AddComponent<RectTransform>();
  // Anchors at opposite corners make the caption stretch with its button.
  captionRect.set_anchorMin({0, 0});
  captionRect.set_anchorMax({1, 1});
  Text& text = caption.AddComponent<Text>();
  text.set_text(label);
  text.set_color(Color::black);
  text.set_alignment(TextAnchor::MiddleCenter);
}

void XAvatarTest::ChangeBody() {
  const XAvatar::Part part = xavatar ? xavatar->GetPart(1) : nullptr;
  if (!part || bodys.empty()) return;
  // The entry is applied before the index moves on, so the first press gives entry 0 and, with
  // four bodies, the fifth press gives it again.
  part->set_assetName(At(bodys, bodyIdx));
  bodyIdx = Advance(bodyIdx, bodys);
}

void XAvatarTest::Activate() {
  if (xavatar) xavatar->sceneObject().SetActive(true);
}

void XAvatarTest::SetSkeletonAndBody() {
  const XAvatar::Part part = xavatar ? xavatar->GetPart(0) : nullptr;
  if (!part) return;
  part->set_assetName(Template("z_zs_skl"));
  // The separate body, hair and face names exist on a body part only. For another kind of part the
  // cast gives null, and just the skeleton and the controller are set.
  if (const auto body = std::dynamic_pointer_cast<XAvatarBodyPart>(part)) {
    body->set_bodyAssetName(Template("z_zs_skin"));
    body->set_hairAssetName(Template("z_zs_tou_skin"));
    body->set_faceAssetName(Template("z_zs_lian_skin"));
  }
  part->set_animationAssetName("Temp_oc.overrideController");
}

void XAvatarTest::ChangeHead() {
  if (!xavatar || hairs.empty()) return;
  if (const auto body = std::dynamic_pointer_cast<XAvatarBodyPart>(xavatar->GetPart(XAvatar::bodyType))) {
    body->set_hairAssetName(At(hairs, hairidx));
  }
  hairidx = Advance(hairidx, hairs);
}

void XAvatarTestQuality::OnWake() {
  bodys = Bodies();
  hairs = Hairs();
}

void XAvatarTestQuality::OnUpdate() {
  if (!xavatar) return;
  // U is tested first, so if both keys are released in one frame only U counts. O and K are tested
  // on their own and can act in the same frame.
  if (Input::GetKeyUp(KeyCode::U)) {
    xavatar->set_skinQuality(XAvatar::SkinQuality::Normal);
  } else if (Input::GetKeyUp(KeyCode::I)) {
    xavatar->set_skinQuality(XAvatar::SkinQuality::Low);
  }
  if (Input::GetKeyDown(KeyCode::O)) {
    effectVisible = !effectVisible;
    Log::Info("---->" + std::string(effectVisible ? "True" : "False"));
    // This bodyType is the component's own field, -1 unless set, whereas the K key below uses
    // XAvatar::bodyType.
    xavatar->SetPartEffectVisible(bodyType, effectVisible);
  }
  if (Input::GetKeyDown(KeyCode::K)) {
    isexName = !isexName;
    if (const XAvatar::Part body = xavatar->GetPart(XAvatar::bodyType)) {
      body->set_animationExName(isexName ? "zuijiu" : "");
    }
  }
}

}  // namespace waystone
