/*
 * Picks and plays one sound when a control is pressed down, before it is known whether the press
 * becomes a click. PlayMusic judges the control's state afresh each time, in a fixed order: gray
 * or disabled, then cancel, then normal. DefaultMusic has settled the fallback for the last case
 * beforehand, at wake, so a sprite swapped later changes the sound only when it is called again. A
 * second component ignores the state and draws its sound at random from a list.
 */
#include "ui/controls/buttons/button_sounds.h"

#include "core/utility/xbase_utility.h"
#include "engine/base/random.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/text/rich_text.h"
#include "media/audio/audio_manager.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/framework/extension/ui_extension.h"

namespace waystone {
namespace {

void Play(const std::string& musicName) {
  if (!musicName.empty()) AudioManager::PlayGUIAudio(musicName, 1);
}

// A missing image or sprite counts as no match, so DefaultMusic falls through to its last choice.
bool Shows(Handle<ImageGraphic> image, std::string_view spriteName) {
  return image && image->sprite() && image->sprite()->name() == spriteName;
}

}  // namespace

void XButtonMusic::DefaultMusic() {
  const Handle<ImageGraphic> image = GetComponent<ImageGraphic>();
  defaultMusic = Shows(image, "common_btn_an06")   ? "ui_click2.ogg"
                 : Shows(image, "common_btn_an05") ? "ui_click3.ogg"
                                                   : "ui2_click.ogg";
}

void XButtonMusic::OnPointerDown(PointerEventData& /*event*/) {
  if (isEnable) PlayMusic();
}

void XButtonMusic::PlayMusic() const {
  if (IsGray()) return Play(grayMusicName.empty() ? "ui_error1.ogg" : grayMusicName);
  // No fallback is needed here: IsCancel is true only when cancelMusicName has a value.
  if (IsCancel()) return Play(cancelMusicName);
  Play(normalMusicName.empty() ? defaultMusic : normalMusicName);
}

bool XButtonMusic::IsGray() const {
  if (const Handle<Selectable> control = GetComponent<Selectable>(); control && !control->enabled())
    return true;
  for (const Handle<Graphic>& graphic : GetComponentsInChildren<Graphic>()) {
    if (XBaseUtility::StartsWithEx(graphic->name(), RichTextSubMesh::c_ObjectName)) break;
    if (UiExtension::HasGrayShader(*graphic)) return true;
  }
  return false;
}

bool XButtonMusic::IsTip() const {
  return std::ranges::any_of(GetComponentsInChildren<ImageGraphic>(),
                             [](Handle<ImageGraphic> image) { return Shows(image, "common_btn_18"); });
}

bool XButtonMusic::IsCancel() const {
  const Handle<XButton> button = GetComponent<XButton>();
  return button && !button->group() && button->isSelected() && !cancelMusicName.empty() && !IsTip();
}

void XButtonRandomMusic::OnPointerDown(PointerEventData& /*event*/) {
  if (isEnable && !AudiomusicName.empty()) Play(AudiomusicName[Random::Range(0, Count(AudiomusicName))]);
}

}  // namespace waystone
