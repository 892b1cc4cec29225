/*
 * Shows plain text with its spaces turned into no-break spaces, and switches the gray and dissolve
 * looks. Colours given to set_color are remembered in m_CacheColor; SetGray writes past that
 * setter, so it can go back to them. VoidColor in either cache means that nothing is remembered
 * yet.
 */
#include "ui/controls/texts/xtext.h"

#include "core/lua/host_lua_interface.h"
#include "ui/controls/images/dissolve_look.h"

namespace waystone {

void XText::OnWake() {
  Text::OnWake();
  if (isStatic && languageId != 0) m_Text = HostLuaInterface::GetLanguage(languageId);
  // One that turned gray before it woke has its colours remembered.
  if (m_CacheColor == VoidColor) m_CacheColor = color();
  if (OutLine() && _outlineCacheColor == VoidColor) _outlineCacheColor = OutLine()->effectColor();
}

void XText::set_text(std::string text) {
  if (text.empty() && m_Text.empty()) return;
  m_Text = std::move(text);
  SetTextDirty();
}

void XText::set_color(Color color) {
  m_CacheColor = color;
  Text::set_color(color);
}

void XText::SetVerticesDirty() {
  Text::SetVerticesDirty();
  // Not through the setter, which would come back here.
  if (isActiveAndEnabled() && Contains(m_Text, " ")) m_Text = Space(m_Text);
}

void XText::SetGray(bool on) {
  if (const Handle<Outline> outline = OutLine()) {
    const Color shown = outline->effectColor();
    // A second gray call finds the outline gray already and keeps the remembered colour. With
    // nothing remembered, the colour now shown is taken, whichever way the switch goes.
    if ((on && shown != grayOutlineColor) || _outlineCacheColor == VoidColor) _outlineCacheColor = shown;
    outline->set_effectColor(on ? grayOutlineColor : _outlineCacheColor);
  }
  if (m_CacheColor == VoidColor) m_CacheColor = color();
  Text::set_color(on ? grayColor : m_CacheColor);
}

void XText::SetDissolve(bool on) {
  if (!on) return set_material(nullptr);
  if (BeginDissolve(s_DissovleMaterial, sceneObject())) set_material(s_DissovleMaterial);
}

}  // namespace waystone
