{
  "note": "A stage for a character inside a screen: its camera looks at the figure standing on the marker, against a dark blue wall.",
  "BoundsObject": { "bounds": { "center": [0, 1.5, 0], "extents": [2, 1.5, 2] } },
  "children": [
    { "name": "Camera", "position": [0, 0.95, 4.2], "rotation": [2, 180, 0],
      "Camera": { "clearFlags": "SolidColor", "backgroundColor": "#20304a", "cullingMask": 8192, "fieldOfView": 32,
                  "nearClipPlane": 0.1, "farClipPlane": 20 } },
    { "name": "Avatar", "position": [0, 0, 0], "rotation": [0, 0, 0] },
    { "name": "ShadowsLight", "rotation": [35, 160, 0], "Light": {} },
    { "name": "BackgroundRenderer", "position": [0, 1.2, -2], "scale": 4, "SpriteRenderer": {} }
  ]
}
