#pragma once

#include "engine/reflect/callback.h"

namespace waystone {

class Transform;

/// A transform took another place among its siblings. For systems that keep whole trees in order, and
/// so cannot count on a component at each parent.
Event<Transform&>& OnSiblingOrderChanged();

}  // namespace waystone
