/*
 * Draws the latest log lines on a canvas of its own. A log listener, attached while the component
 * is enabled, adds each message to a short queue and raises a flag; the late update then joins the
 * queue into one text, at most once a frame however many lines came.
 */
#include "core/logging/debug_console.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/mesh_effect.h"
#include "engine/canvas/text/text.h"
#include "engine/objects/frame.h"

namespace waystone {
namespace {

constexpr size_t c_LinesShown = 12;
constexpr int c_CharactersShown = 200;
constexpr int c_TopmostOrder = 32767;
constexpr float c_Margin = 8;
/// By channel.
constexpr std::array c_Colors{"#ffffff", "#ffff00", "#ff4040"};

}  // namespace

void DebugConsole::Initialize() {
  if (!s_Instance && Frame::isPlaying())
    s_Instance = SceneObject::CreateService("DebugConsole").AddComponent<DebugConsole>();
}

void DebugConsole::OnEnable() {
  m_Listener =
      Log::AddListener([this](LogChannel channel, const std::string& line) { Append(channel, line); });
}

void DebugConsole::OnStart() {
  sceneObject().GetOrAddComponent<Canvas>().set_sortingOrder(c_TopmostOrder);
  SceneObject& lines = SceneObject::Create("Lines", transform());
  m_Text = lines.AddComponent<Text>();
  m_Text->set_color(Color::white);
  m_Text->set_alignment(TextAnchor::UpperLeft);
  m_Text->set_raycastTarget(false);
  lines.AddComponent<Outline>();
  RectTransform& area = *lines.transform().asRect();
  area.set_anchorMin(Vector2::zero);
  // The area spans the whole canvas, and the offsets draw it in by 8 units on every side.
  area.set_anchorMax(Vector2::one);
  area.SetOffsets(Vector2::one * c_Margin, Vector2::one * -c_Margin);
}

void DebugConsole::Append(LogChannel channel, std::string_view line) {
  // A bracket of another kind keeps the line's own tags from being obeyed.
  const std::string shown =
      Replace(Utf16Substring(line.substr(0, line.find('\n')), 0, c_CharactersShown), "<", "‹");
  // The channel's number is the index into c_Colors, so the colours must keep the order of
  // LogChannel. The tags are added after the cut to 200 characters, so the closing tag cannot be
  // lost.
  m_Lines.push_back(Format("<color={0}>{1}</color>\n", At(c_Colors, static_cast<int>(channel)), shown));
  if (m_Lines.size() > c_LinesShown) m_Lines.pop_front();
  m_HasNews = true;
}

void DebugConsole::OnLateUpdate() {
  // The text is tested first: until OnStart has made it the flag stays raised, and lines that came
  // earlier are shown as soon as it exists. The exchange lowers the flag, so a frame without news
  // rebuilds nothing.
  if (!m_Text || !std::exchange(m_HasNews, false)) return;
  std::string text;
  for (const std::string& line : m_Lines) text += line;
  m_Text->set_text(std::move(text));
}

}  // namespace waystone
