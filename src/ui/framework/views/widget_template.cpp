/*
 * Keeps at most one load pending and turns its result into the template. Load either finishes at
 * once or leaves a listener on the handle, and both ways end in LoadDone, which clears the pending
 * state, swaps the template and then calls back.
 */
#include "ui/framework/views/widget_template.h"

#include "assets/asset_utility.h"
#include "engine/objects/frame.h"

namespace waystone {

WidgetTemplate::~WidgetTemplate() {
  CancelLoad();
  if (Frame::isPlaying()) GiveBack();
}

void WidgetTemplate::Load(Callback<void()> onDone) {
  CancelLoad();
  const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(assetName);
  if (!handle || handle->isCompleting()) return LoadDone(handle, std::move(onDone));
  m_Loader = handle;
  m_Listener = [this, onDone](const LoadHandle& done) {
    // A listener before this one may have cancelled the load.
    if (done == m_Loader) LoadDone(done, onDone);
  };
  handle->onComplete.Add(m_Listener);
}

void WidgetTemplate::LoadDone(const LoadHandle& handle, Callback<void()> onDone) {
  // Clears the pending state before the call, so `onDone` may start another load. `onDone` comes
  // by value because this also drops the listener that captured it.
  CancelLoad();
  if (handle && handle->Error().empty() && handle->GetRawObject().As<SceneObject>()) {
    // Taken first, so that the count of a template that is loaded again never touches zero.
    const Handle<SceneObject> loaded = handle->GetRawObject<SceneObject>();
    GiveBack();
    object = m_Loaded = loaded;
  }
  onDone();
}

void WidgetTemplate::Release() {
  CancelLoad();
  // A name whose load is still in flight stays, so it can be loaded later.
  if (m_Loaded) assetName.clear();
  GiveBack();
}

void WidgetTemplate::CancelLoad() {
  if (const LoadHandle handle = std::exchange(m_Loader, nullptr)) handle->onComplete.Remove(m_Listener);
  m_Listener = nullptr;
}

void WidgetTemplate::GiveBack() {
  const Handle<SceneObject> loaded = std::exchange(m_Loaded, nullptr);
  if (!loaded) return;
  // A template that the screen has set since then is left in place.
  if (object == loaded) object = nullptr;
  AssetUtility::DestroyAsset(loaded);
}

}  // namespace waystone
