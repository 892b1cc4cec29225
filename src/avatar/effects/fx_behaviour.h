#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace waystone {

/// A base for the components of effects, which keeps what it has looked up on its own object.
/// Each cache is filled on first use and filled again once its component is destroyed.
class FXBehaviour : public Component {
 public:
  Transform& CacheTransform() const {
    if (!m_cacheTransform) m_cacheTransform = transform();
    return *m_cacheTransform;
  }
  Handle<Animator> CacheAnimator() { return Cached(m_cacheAnimator); }
  Handle<Collider> CacheCollider() { return Cached(m_cacheCollider); }
  Handle<ImageGraphic> CacheImage() { return Cached(m_cacheImage); }
  Handle<SpriteRenderer> CacheSpriteRenderer() { return Cached(m_spriteRenderer); }

 protected:
  /// Looks again while the cache is empty or its component destroyed.
  template <class T>
  Handle<T> Cached(Handle<T>& cache) {
    if (!cache) cache = GetComponent<T>();
    return cache;
  }

 private:
  mutable Handle<Transform> m_cacheTransform;
  Handle<Animator> m_cacheAnimator;
  Handle<Collider> m_cacheCollider;
  Handle<ImageGraphic> m_cacheImage;
  Handle<SpriteRenderer> m_spriteRenderer;
};

}  // namespace waystone
