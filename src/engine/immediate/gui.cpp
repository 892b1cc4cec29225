/*
 * Draws labels, boxes, buttons and textures from calls made anew each frame, using ordinary canvas
 * objects. The first use of onGUI hooks RunPass into LateUpdate; each pass resets the shared Pass,
 * runs the listeners, and hides the objects that no call took. Drawing calls take images and texts
 * from pools in call order, keep them in that order under one canvas and place them relative to
 * the innermost area. The layout calls for text measure it first, then get a position from
 * NextPlace. Begin and End calls must pair within a pass.
 */
#include "engine/immediate/gui.h"

#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/canvas/text/text.h"
#include "engine/input/input.h"
#include "engine/objects/frame.h"
#include "engine/objects/rect_transform.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

/// Above every canvas that a game would make.
constexpr int c_SortingOrder = std::numeric_limits<int16_t>::max();

/// One drawn thing, kept from pass to pass and shown again when a call needs it.
struct Piece {
  Handle<SceneObject> object;
  Handle<RawImage> image;
  Handle<Text> text;
};

// A row under way: x is where the next element goes, height the tallest so far, by which
// EndHorizontal moves the layout down.
struct Row {
  Vector2 origin;
  float x = 0;
  float height = 0;
};

struct Pass {
  Handle<Canvas> canvas;
  std::vector<Piece> images;
  std::vector<Piece> texts;
  size_t usedImages = 0;
  size_t usedTexts = 0;
  // Grows and shrinks together with nextRowY, one entry for each open area. The first entry stands
  // for the whole screen and is never popped.
  std::vector<Vector2> origins{{0, 0}};
  /// Where the next row of placed elements begins, for each area.
  std::vector<float> nextRowY{0};
  std::optional<Row> row;
  /// Where the next piece drawn stands among the canvas's children: pieces stand in the order drawn.
  int placed = 0;
  // drawn counts the pass under way; lastDrawn keeps the finished one's total for drawnCount.
  int drawn = 0;
  int lastDrawn = 0;
  bool inPass = false;
};

Pass& State() {
  static Pass pass;
  return pass;
}

void RequirePass() {
  if (!State().inPass) throw Error("the immediate-mode interface draws only inside a listener of onGUI");
}

RectTransform& MakeChild(const char* name) {
  SceneObject& object = SceneObject::Create(name, &State().canvas->sceneObject().transform());
  RectTransform& rect = object.AddComponent<RectTransform>();
  // Anchors and pivot sit at the top left, which Place relies on.
  rect.set_anchorMin({0, 1});
  rect.set_anchorMax({0, 1});
  rect.set_pivot({0, 1});
  return rect;
}

/// A rectangle from the top left of the screen, as the canvas places it from its own top left.
void Place(SceneObject& object, Rect position) {
  const Vector2 origin = State().origins.back();
  auto& rect = static_cast<RectTransform&>(object.transform());
  // y is negated because it grows upwards on the canvas: with the area at (10, 20), a position of
  // (5, 5) becomes (15, -25).
  rect.set_anchoredPosition({origin.x + position.x, -(origin.y + position.y)});
  // Padding can exceed the size: a width of 6 with a padding of 4 arrives as -2 and becomes 0.
  rect.set_sizeDelta({std::max(position.width, 0.0f), std::max(position.height, 0.0f)});
  object.SetActive(true);
  ++State().drawn;
}

/// Puts a piece after the ones drawn before it in this pass. A pass that draws as the last one did
/// moves nothing, so the canvas keeps its order and the tree its stamps.
void PutNext(Transform& piece) {
  Pass& pass = State();
  const Transform& canvas = pass.canvas->transform();
  const int index = pass.placed++;
  if (index >= canvas.childCount() || &canvas.GetChild(index) != &piece) piece.SetSiblingIndex(index);
}

/// Shows `content` unless it shows it already, so that a steady label costs no string.
void SetText(Text& text, std::string_view content) {
  if (text.text() != content) text.set_text(std::string(content));
}

RawImage& TakeImage() {
  RequirePass();
  Pass& pass = State();
  if (pass.usedImages == pass.images.size()) {
    RawImage& image = MakeChild("Image").sceneObject().AddComponent<RawImage>();
    // Pieces take no part in pointer hits; Button tests the mouse itself.
    image.set_raycastTarget(false);
    pass.images.push_back({&image.sceneObject(), &image, nullptr});
  }
  RawImage& image = *pass.images[pass.usedImages++].image;
  PutNext(image.transform());
  return image;
}

/// The next text of the pass, not yet placed among the drawn pieces.
Text& NextText() {
  Pass& pass = State();
  if (pass.usedTexts == pass.texts.size()) {
    Text& text = MakeChild("Text").sceneObject().AddComponent<Text>();
    text.set_raycastTarget(false);
    pass.texts.push_back({&text.sceneObject(), nullptr, &text});
  }
  return *pass.texts[pass.usedTexts++].text;
}

Text& TakeText() {
  Text& text = NextText();
  PutNext(text.transform());
  return text;
}

void DrawBackground(Rect position, const GuiStyle& style) {
  if (!style.background) return;
  RawImage& image = TakeImage();
  image.set_texture(style.background);
  image.set_color(Gui::color * Gui::backgroundColor);
  Place(image.sceneObject(), position);
}

void DrawText(Rect position, std::string_view content, const GuiStyle& style) {
  RequirePass();
  // Tested after RequirePass, so an empty label outside a pass still throws.
  if (content.empty()) return;
  Text& text = TakeText();
  SetText(text, content);
  text.set_fontSize(static_cast<float>(style.fontSize));
  text.set_alignment(style.alignment);
  text.set_supportRichText(style.richText);
  text.set_horizontalOverflow(style.wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
  text.set_verticalOverflow(VerticalWrapMode::Overflow);
  text.set_color(Gui::color * Gui::contentColor * style.textColor);
  // The padding comes off both sides: 100 by 30 with 4 leaves 92 by 22.
  const float pad = style.padding;
  Place(text.sceneObject(),
        {position.x + pad, position.y + pad, position.width - 2 * pad, position.height - 2 * pad});
}

bool IsUnderMouse(Rect position) {
  const Vector2 origin = State().origins.back();
  const Vector3 mouse = Input::mousePosition();
  const float x = mouse.x - origin.x;
  // The mouse's y counts from the bottom: on a screen 600 high, 580 is 20 from the top.
  const float y = static_cast<float>(Screen::height()) - mouse.y - origin.y;
  // The right and bottom edges are left out, so two buttons that touch do not both claim the
  // mouse.
  return x >= position.x && x < position.x + position.width && y >= position.y &&
         y < position.y + position.height;
}

/// The next place in the current row, or a row of its own.
Rect NextPlace(Vector2 size) {
  Pass& pass = State();
  // Outside a row, elements stack: heights of 20 and 30 land at y 0 and 20, and the next at 50.
  if (!pass.row) {
    const Rect place{0, pass.nextRowY.back(), size.x, size.y};
    pass.nextRowY.back() += size.y;
    return place;
  }
  const Rect place{pass.row->x, pass.row->origin.y, size.x, size.y};
  // Inside a row, widths of 40 and 60 land at x 0 and 40.
  pass.row->x += size.x;
  pass.row->height = std::max(pass.row->height, size.y);
  return place;
}

Vector2 SizeFor(std::string_view text, const GuiStyle& style) {
  const Vector2 measured = Gui::CalcSize(text, style);
  return {style.fixedWidth > 0 ? style.fixedWidth : measured.x,
          style.fixedHeight > 0 ? style.fixedHeight : measured.y};
}

void EnsureCanvas() {
  Pass& pass = State();
  if (pass.canvas) return;
  SceneObject& object = SceneObject::CreateService("ImmediateGui");
  object.AddComponent<RectTransform>();
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.set_renderMode(RenderMode::ScreenSpaceOverlay);
  canvas.set_sortingOrder(c_SortingOrder);
  pass.canvas = &canvas;
  // The old pieces belonged to the former canvas, so the pools start empty with the new one.
  pass.images.clear();
  pass.texts.clear();
}

void HideUnused() {
  Pass& pass = State();
  for (size_t i = pass.usedImages; i < pass.images.size(); ++i) pass.images[i].object->SetActive(false);
  // This covers a text that CalcSize used and no call drew.
  for (size_t i = pass.usedTexts; i < pass.texts.size(); ++i) pass.texts[i].object->SetActive(false);
}

void RunPass() {
  if (!Frame::isPlaying()) return;
  EnsureCanvas();
  Pass& pass = State();
  // Starting over also drops the tints that the last pass set and the areas and rows it left open.
  pass.usedImages = pass.usedTexts = 0;
  pass.origins = {{0, 0}};
  pass.nextRowY = {0};
  pass.row.reset();
  pass.placed = 0;
  pass.drawn = 0;
  Gui::color = Gui::contentColor = Gui::backgroundColor = Color::white;
  pass.inPass = true;
  Gui::onGUI().InvokeGuarded();
  pass.inPass = false;
  HideUnused();
  pass.lastDrawn = pass.drawn;
}

}  // namespace

Event<>& Gui::onGUI() {
  static Event<> event;
  // A static's initializer runs once, so RunPass is added a single time however often this is
  // called; the comma gives the static its value.
  static const bool c_Hooked = (Frame::On(Phase::LateUpdate).Add(&RunPass), true);
  (void)c_Hooked;
  return event;
}

GuiStyle& Gui::label() {
  static GuiStyle style;
  return style;
}

GuiStyle& Gui::box() {
  static GuiStyle style{.background = &Texture2D::gray(), .alignment = TextAnchor::UpperCenter, .padding = 4};
  return style;
}

GuiStyle& Gui::button() {
  static GuiStyle style{
      .background = &Texture2D::gray(), .alignment = TextAnchor::MiddleCenter, .padding = 4};
  return style;
}

void Gui::Label(Rect position, std::string_view text, const GuiStyle& style) {
  DrawText(position, text, style);
}

void Gui::Box(Rect position, std::string_view text, const GuiStyle& style) {
  DrawBackground(position, style);
  DrawText(position, text, style);
}

bool Gui::Button(Rect position, std::string_view text, const GuiStyle& style) {
  Box(position, text, style);
  // Clicked in the frame in which the left mouse button is released over it.
  return Input::GetMouseButtonUp(0) && IsUnderMouse(position);
}

void Gui::DrawTexture(Rect position, Handle<Texture> texture) {
  if (!texture) return;
  RawImage& image = TakeImage();
  image.set_texture(texture);
  image.set_color(color * contentColor);
  Place(image.sceneObject(), position);
}

void Gui::BeginArea(Rect area) {
  RequirePass();
  Pass& pass = State();
  // Areas nest by adding corners: (10, 10) and then (5, 20) gives (15, 30). Only the corner
  // counts; the width and height are not used.
  pass.origins.push_back(pass.origins.back() + Vector2(area.x, area.y));
  pass.nextRowY.push_back(0);
}

void Gui::EndArea() {
  Pass& pass = State();
  if (pass.origins.size() == 1) throw Error("EndArea has no BeginArea");
  pass.origins.pop_back();
  pass.nextRowY.pop_back();
}

void Gui::BeginHorizontal() {
  RequirePass();
  Pass& pass = State();
  if (pass.row) throw Error("rows do not nest");
  pass.row = Row{{0, pass.nextRowY.back()}};
}

void Gui::EndHorizontal() {
  Pass& pass = State();
  if (!pass.row) throw Error("EndHorizontal has no BeginHorizontal");
  pass.nextRowY.back() += pass.row->height;
  pass.row.reset();
}

void Gui::LayoutLabel(std::string_view text, const GuiStyle& style) {
  Label(NextPlace(SizeFor(text, style)), text, style);
}

bool Gui::LayoutButton(std::string_view text, const GuiStyle& style) {
  // The padding is added on both sides because DrawText takes it off again; a fixedWidth of 100
  // with a padding of 4 gives a button 108 wide.
  return Button(NextPlace(SizeFor(text, style) + Vector2(2 * style.padding, 2 * style.padding)), text, style);
}

void Gui::LayoutTexture(Handle<Texture> texture, float width, float height) {
  // NextPlace runs even for a null texture, so the space is kept though nothing is drawn.
  DrawTexture(NextPlace({width, height}), texture);
}

Vector2 Gui::CalcSize(std::string_view text, const GuiStyle& style) {
  // This may be called before the first pass, when there is no canvas yet.
  EnsureCanvas();
  Text& measure = NextText();
  SetText(measure, text);
  measure.set_fontSize(static_cast<float>(style.fontSize));
  measure.set_supportRichText(style.richText);
  measure.set_horizontalOverflow(HorizontalWrapMode::Overflow);
  const Vector2 size{measure.preferredWidth(), measure.preferredHeight()};
  --State().usedTexts;  // handed back: it was only measured
  return size;
}

int Gui::drawnCount() { return State().lastDrawn; }

}  // namespace waystone
