#pragma once

#include "engine/objects/scene_object.h"
#include "scene/quality/quality_manager.h"

namespace waystone {

/// A component that follows the graphics level from its Subscribe until it is destroyed.
class QualityListener : public Component {
 protected:
  using QualityLevel = QualityManager::QualityLevel;

  void Subscribe() { QualityManager::onChange.Add({this, &QualityListener::OnQualityChange}); }
  void OnDestroy() override { QualityManager::onChange.RemoveAllOf(*this); }
  /// Also comes, with the levels unchanged, when a custom level changes.
  virtual void OnQualityChange(QualityLevel last, QualityLevel cur) = 0;
};

}  // namespace waystone
