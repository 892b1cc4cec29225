{
  "note": "The canvas of the head displays, under the screens: it takes no touches, and its camera places it over the world.",
  "layer": "UI", "size": 720, "Canvas": { "renderMode": "ScreenSpaceCamera", "planeDistance": 10 },
  "CanvasScaler": { "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 720], "screenMatchMode": "Expand" }
}
