// A character's skin, showing every look that avatars write.
@shader "Character"
#include "character.glsl"

@fragment
void main() { fragColor = CharacterColor(); }
