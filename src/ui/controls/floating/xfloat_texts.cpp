/*
 * Passes queued strings through three containers: `waits` holds the texts to come, `floats` the
 * items on show and `loops` the free ones. Each update releases at most one text, then steps the
 * items on show and returns the faded ones to `loops`. The interval and the fade delay are
 * measured in real time, the movement and the fading in delta time.
 */
#include "ui/controls/floating/xfloat_texts.h"

#include "core/extensions/engine_extension.h"
#include "engine/objects/time.h"

namespace waystone {

void XFloatTexts::OnWake() {
  m_transform = transform().asRect();
  if (m_template) m_template->sceneObject().SetActive(false);
}

void XFloatTexts::Show(std::string text) {
  if (!text.empty()) waits.push_back(std::move(text));
}

void XFloatTexts::OnUpdate() {
  if (showEditor && Time::frameCount() % c_PreviewEvery == 0) Show("+300");
  const float dt = Time::deltaTime(), now = Time::realTime();
  Release(now);
  for (size_t i = 0; i < floats.size();) {
    if (Step(floats[i], now, dt)) {
      ++i;
      continue;
    }
    loops.push_back(std::move(floats[i]));
    // The next item slides into this index, so `i` stays.
    floats.erase(floats.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void XFloatTexts::Release(float now) {
  if (waits.empty() || (markInterval != 0 && now - markInterval <= interval)) return;
  markInterval = now;
  FloatData item = MakeItem();
  if (item.text) item.text->set_text(waits.front());
  item.alpha = 1;
  item.position = startPos;
  item.birthTime = now + fadeDelay;
  floats.push_back(std::move(item));
  waits.pop_front();
}

XFloatTexts::FloatData XFloatTexts::MakeItem() {
  if (!loops.empty()) {
    FloatData item = std::move(loops.front());
    loops.erase(loops.begin());
    return item;
  }
  // Without a template the item has null handles, which Draw skips, and the queue still drains.
  if (!m_template) return {};
  SceneObject& copy = SceneObject::Instantiate(m_template->sceneObject());
  // The template was switched off in OnWake, so its copy has to be switched on.
  copy.SetActive(true);
  EngineExtension::SetParentOEx(copy.transform(), m_transform ? m_transform.Get() : &transform());
  FloatData item;
  item.text = copy.GetComponent<XRichText>();
  item.rect = copy.transform().asRect();
  item.canvsgroup = copy.GetOrAddComponent<CanvasGroup>();
  return item;
}

bool XFloatTexts::Step(FloatData& item, float now, float dt) const {
  if (now > item.birthTime) {
    // With the defaults an item waits 0.1 seconds and then loses 1 per second, so it is gone after
    // about 1.1.
    item.alpha -= dt * fadeSpeed;
    if (item.alpha <= 0) {
      Draw(item);
      if (item.rect) item.rect->set_anchoredPosition(c_Parked);
      return false;
    }
  }
  item.position.y += direction == FloatDir::UP ? dt * speed : -dt * speed;
  Draw(item);
  return true;
}

void XFloatTexts::Draw(const FloatData& item) {
  if (item.rect) item.rect->set_anchoredPosition(item.position);
  if (item.canvsgroup) item.canvsgroup->set_alpha(item.alpha);
}

}  // namespace waystone
