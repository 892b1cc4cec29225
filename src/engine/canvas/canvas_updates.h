#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

class Canvas;
class Graphic;

/// What canvases do in Phase::Layout: the roots fit their screens, layouts run, changed graphics
/// rebuild their meshes, and the batches catch up. Main thread only.
class CanvasUpdates {
 public:
  /// All of it, now. Does nothing from inside itself.
  static void Run();

  /// A graphic wants another size than before: a layout on or above this rectangle is out of date.
  static Event<RectTransform&>& onLayoutNeeded();
  /// Where layouts do their deferred work. Asking for it makes the frame run the updates.
  static Event<>& onLayout();

  /// How many meshes graphics have built so far.
  static int64_t meshesBuilt();

 private:
  friend class Canvas;
  friend class Graphic;

  static void Add(Canvas& canvas);
  static void Remove(Canvas& canvas);
  static void QueueRebuild(Graphic& graphic);
  static void QueuePlacing(Graphic& graphic);
  static void QueueFade(Graphic& graphic);

  static void JoinFrame();
  static void RebuildGraphics();
  static void StepFades();
};

}  // namespace waystone
