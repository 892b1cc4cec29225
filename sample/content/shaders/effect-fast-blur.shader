@shader "X_Shader/P_PosEffect/FastBlur"
#include "x-blur.glsl"

@pass Shrink
@fragment
void main() { fragColor = Shrunk(); }

@pass Vertical
@fragment
void main() { fragColor = BlurredAlong(vec2(0, 1)); }

@pass Horizontal
@fragment
void main() { fragColor = BlurredAlong(vec2(1, 0)); }
