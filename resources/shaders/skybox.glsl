// The vertex stage of a skybox.
#include "engine.glsl"

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
  vDirection = ObjectPosition();
  gl_Position = ClipPosition();
}
#endif
