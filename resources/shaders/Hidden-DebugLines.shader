// The lines tools draw over the scene: coloured by their vertices, blended by alpha, hidden behind
// what is nearer but never hiding anything themselves.
@shader "Hidden/DebugLines"
@queue Overlay
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@zwrite Off
@ztest LessEqual
@cull Off
#include "engine.glsl"

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vColor = aColor;
  gl_Position = ClipPosition();
}
#endif

@fragment
void main() { fragColor = vColor; }
