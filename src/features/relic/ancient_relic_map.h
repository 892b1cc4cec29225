#pragma once

#include <string>
#include <vector>

#include "assets/loading/asset_internal_loader.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/textures/render_texture.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// The relic map screen: a 3D scene loaded from a template, parked far from the world under the root
/// "XAncientRelicMap", filmed by its own camera into a render texture and shown in the raw image of
/// the widget's node. The player drags the map's content (gliding after release when `isInertia`)
/// and taps its objects; the widget tells the screen's scripts through its callback fields, which it
/// calls unguarded. It owns the scene instance, the root and the texture, and gives them all back in
/// OnDestroy. Main thread only.
class AncientRelicMap final : public Component {
 public:
  enum class Location { None, Up, Down, Left, Right };

  /// A list item and the edge it lies beyond; declared for the scripts.
  class AncientRelicItem {
   public:
    Location itemLocation = Location::None;
    XListView::Item listItem;
  };

  /// Shows the map, loading its template on first use; ignored while that load is pending.
  void open();
  /// Hides the map scene and switches the world's fog on.
  void close();
  void SetListView(Handle<XListView> listView) { m_listView = listView; }
  /// Switches the per-frame report of off-screen items, and reports at once.
  void SetIsShowAllArrow(bool value);
  /// The screen position of the shown list item of that data index, or zero.
  Vector3 GetItemToScreenPos(int index) const;
  /// Tears the map down; also runs when the component is destroyed, and only once.
  void OnDestroy() override;

  bool isCanDrag() const { return m_isCanDrag; }
  void set_isCanDrag(bool value) { m_isCanDrag = value; }

  Handle<SceneObject> rootObj;
  std::string sceneName = "ancientRelicMap.tpl";
  Handle<RawImage> rawImage;
  Handle<XTouchDrag> touchDrag;
  Handle<XTouchClick> m_touchClick;
  Handle<SceneObject> sceneObj;
  LoadHandle loader;
  Callback<void(Handle<SceneObject>)> loadFinish;
  Ref<RenderTexture> m_RenderTexture;
  Handle<Camera> m_camera;
  Handle<SceneObject> listViewContent;
  Callback<void(Handle<Transform>)> onClick;
  Callback<void(Handle<Transform>)> onDragLua;
  bool m_isDraging = false;
  Handle<XListView> m_listView;
  Handle<SceneObject> upArrow, downArrow, leftArrow, rightArrow;
  bool m_isShowUp = false, m_isShowDown = false, m_isShowLeft = false, m_isShowRight = false;
  bool isShowAllArrow = false;
  bool isInertia = false;
  float decelaerationRate = 1.35f;
  Vector2 m_lastDragDelta;
  Vector3 m_dir;
  Vector3 m_initialVelocity;
  bool m_isInSlide = false;
  Callback<void(std::string)> ancientRelicoutSideFunc;
  std::vector<int> m_outSideItems;

 private:
  void OnStart() override { MakeRoot(); }
  void OnUpdate() override;

  void MakeRoot();
  void Load();
  void OnLoaded(const LoadHandle& handle);
  void StopLoad();
  void Initialise();
  void BindHandlers();
  void MakeTexture();
  void FindCanvas();
  void ReleaseTexture();

  void OnBeginDrag(PointerEventData& event);
  void OnDrag(PointerEventData& event);
  void OnEndDrag(PointerEventData& event);
  void OnTap(PointerEventData& event);
  void Glide();

  void CheckOutSide();
  void ClearArrows();
  void ReportOutSide();
  std::optional<Vector3> ScreenPosOf(const Transform& item) const;

  bool m_isCanDrag = false;
  bool m_Destroyed = false;
  Callback<void(const LoadHandle&)> m_LoadListener;
};

}  // namespace waystone
