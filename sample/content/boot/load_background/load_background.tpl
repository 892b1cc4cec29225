{
  "layer": "UI",
  "children": [
    { "name": "Camera", "Camera": { "clearFlags": "Depth", "cullingMask": 32, "orthographic": true, "farClipPlane": 200 } },
    { "name": "scene", "children": [
      { "name": "Camera", "Camera": { "clearFlags": "SolidColor", "backgroundColor": "#16222e", "cullingMask": 0 } } ] },
    { "name": "Canvas", "size": 720,
      "Canvas": { "renderMode": "ScreenSpaceCamera", "worldCamera": "/Camera" },
      "CanvasScaler": { "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 720], "screenMatchMode": "Expand" },
      "GraphicRaycaster": {},
      "children": [
        { "name": "Image_bg1", "anchor": "stretch", "Image": { "color": "#16222e" } },
        { "name": "Image_bg1_title", "anchor": "top", "size": [400, 120], "position": [0, -60], "Image": {} },
        { "name": "Image_bg2", "anchor": "center", "size": [300, 80], "Image": {} },
        { "name": "Name", "anchor": "center", "size": [640, 110], "position": [0, 20],
          "Text": { "text": "WAYSTONE", "fontSize": 84, "color": "#f0b85a", "alignment": "MiddleCenter" } },
        { "name": "Text", "anchor": "center", "size": [640, 40], "position": [0, -60],
          "Text": { "text": "Every road begins at a stone", "fontSize": 26, "color": "#9db4c4", "alignment": "MiddleCenter" } },
        { "name": "Background", "anchor": "bottom", "size": [608, 20], "position": [0, 106], "Image": { "color": "#0d151d" } },
        { "name": "Bar", "anchor": "bottom", "size": [600, 12], "position": [0, 110],
          "Slider": { "fillRect": "Fill", "interactable": false },
          "children": [{ "name": "Fill", "anchor": "stretch", "Image": { "color": "#f0b85a" } }] },
        { "name": "descText", "anchor": "bottom", "size": [600, 70], "position": [0, 136],
          "Text": { "fontSize": 24, "color": "#f2efe6", "alignment": "LowerCenter" } },
        { "name": "progressText", "anchor": "bottom", "size": [600, 32], "position": [0, 64],
          "Text": { "fontSize": 22, "color": "#9db4c4", "alignment": "MiddleCenter" } },
        { "name": "Text_ver", "anchor": "top-left", "size": [480, 90], "position": [20, -16],
          "Text": { "fontSize": 20, "color": "#6f8797", "alignment": "UpperLeft" } },
        { "name": "Button_jump", "anchor": "top-right", "size": [140, 56], "position": [-20, -20],
          "Image": { "color": "#24364a" }, "Button": {},
          "children": [{ "name": "Label", "anchor": "stretch",
                         "Text": { "text": "Skip", "fontSize": 24, "color": "#f2efe6", "alignment": "MiddleCenter" } }] }
      ] }
  ]
}
