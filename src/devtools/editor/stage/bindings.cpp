/*
 * Registers five stage editor components with the reflection registry, giving each exposed member
 * a text name next to its C++ pointer. The order of the blocks carries no data from one to the
 * next. Renaming a C++ member breaks the build here, but its text name has to be changed by hand,
 * and whatever looks the member up by that text has to follow.
 */
#include "devtools/editor/stage/xeditor_scene.h"
#include "devtools/editor/stage/xeditor_skill_track_drag.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(EditorStage) {
  registry.Class<XEditorGroundGrid, Component>("XEditorGroundGrid")
      .Field("color", &XEditorGroundGrid::color, Stored)
      .Field("size", &XEditorGroundGrid::size, Stored);

  // `color` and `size` carry the `Stored` mark, while `MiddleAlpha` is registered on the class
  // itself and without it.
  registry.Class<XEditorGridAssistLine, Component>("XEditorGridAssistLine")
      .Field("color", &XEditorGridAssistLine::color, Stored)
      .Field("size", &XEditorGridAssistLine::size, Stored)
      .Static("MiddleAlpha", &XEditorGridAssistLine::MiddleAlpha);

  registry.Class<XEditorCameraController, Component>("XEditorCameraController")
      .Field("m_MMOCamera", &XEditorCameraController::m_MMOCamera)
      .Field("m_CameraTs", &XEditorCameraController::m_CameraTs)
      .Static("SpeedFactor", &XEditorCameraController::SpeedFactor);

  // `Instance` is given a getter only. The two ground grid properties are given a getter and a
  // setter, so a write through them runs the setter's code, unlike the plain fields below.
  registry.Class<XEditorScene, Component>("XEditorScene")
      .StaticProperty("Instance", &XEditorScene::Instance)
      .Method("TryGetGridAssistLine", &XEditorScene::TryGetGridAssistLine)
      .Property("groundGridVisible", &XEditorScene::groundGridVisible, &XEditorScene::set_groundGridVisible)
      .Property("groundGridSize", &XEditorScene::groundGridSize, &XEditorScene::set_groundGridSize)
      .Field("m_Transform", &XEditorScene::m_Transform)
      .Field("m_XEditorGroundGrid", &XEditorScene::m_XEditorGroundGrid)
      .Field("m_GridAssistLineParent", &XEditorScene::m_GridAssistLineParent)
      .Field("m_GridAssistLine", &XEditorScene::m_GridAssistLine)
      .Field("m_MMOCamera", &XEditorScene::m_MMOCamera)
      .Field("m_CameraRoot", &XEditorScene::m_CameraRoot)
      .Field("m_FocusTarget", &XEditorScene::m_FocusTarget);

  // Only the two settings `marginsDis` and `minWidth` are marked `Stored`; the callback and the
  // `m_` members are registered without the mark.
  registry.Class<XEditorSkillTrackDrag, Component>("XEditorSkillTrackDrag")
      .Field("marginsDis", &XEditorSkillTrackDrag::marginsDis, Stored)
      .Field("minWidth", &XEditorSkillTrackDrag::minWidth, Stored)
      .Field("onDragChange", &XEditorSkillTrackDrag::onDragChange)
      .Field("m_IsLeftDrag", &XEditorSkillTrackDrag::m_IsLeftDrag)
      .Field("m_IsRightDrag", &XEditorSkillTrackDrag::m_IsRightDrag)
      .Field("m_PressPos", &XEditorSkillTrackDrag::m_PressPos)
      .Field("m_RootCamera", &XEditorSkillTrackDrag::m_RootCamera)
      .Method("OnBeginDrag", &XEditorSkillTrackDrag::OnBeginDrag)
      .Method("OnDrag", &XEditorSkillTrackDrag::OnDrag)
      .Method("OnEndDrag", &XEditorSkillTrackDrag::OnEndDrag);
}

}  // namespace waystone
