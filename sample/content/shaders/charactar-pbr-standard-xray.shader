// Also shows, as a silhouette, where something stands in front of it.
@shader "X_Shader/C_Charactar/PBR/StandardXray"
@queue Geometry+400
@color _XrayColor 0.3 0.6 1 0.7
#include "x-character.glsl"

@vertex
void main() { EmitVertex(RelativePosition()); }

@pass Hidden
@ztest Greater
@zwrite Off
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@fragment
uniform vec4 _XrayColor;

void main() { fragColor = _XrayColor * vec4(1, 1, 1, 0.3 + Grazing(SurfaceNormal(), normalize(-vRelative))); }

@pass Seen
@fragment
void main() { fragColor = StandardColor(); }
