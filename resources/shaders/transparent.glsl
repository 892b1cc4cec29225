// The states of a two-sided surface that is blended by its alpha.
@queue Transparent
@tag RenderType Transparent
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@zwrite Off
@cull Off
#include "stencil.glsl"
