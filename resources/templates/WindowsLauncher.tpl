{
  "layer": "UI",
  "children": [
    { "name": "EventSystem", "EventSystem": {} },
    { "name": "Canvas", "size": 720, "Canvas": { "renderMode": "ScreenSpaceOverlay" }, "GraphicRaycaster": {},
      "CanvasScaler": { "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 720], "screenMatchMode": "Expand" },
      "children": [
        { "name": "Backdrop", "anchor": "stretch", "Image": { "color": "#16222e" } },
        { "name": "Text", "anchor": "top", "size": [640, 120], "position": [0, -40],
          "Text": { "fontSize": 24, "color": "#f2efe6", "alignment": "MiddleCenter" } },
        { "name": "Dropdown", "anchor": "center", "size": [560, 56], "position": [0, 100], "Image": { "color": "#24364a" },
          "Dropdown": { "listTemplate": "Template", "captionText": "Label" },
          "children": [
            { "name": "Label", "anchor": "stretch", "Text": { "fontSize": 24, "color": "#f2efe6", "alignment": "MiddleCenter" } },
            { "name": "Button", "anchor": "bottom-left", "size": [260, 56], "position": [0, -90],
              "Image": { "color": "#f0b85a" }, "Button": {},
              "children": [{ "name": "Label", "anchor": "stretch",
                             "Text": { "text": "Start", "fontSize": 24, "color": "#16222e", "alignment": "MiddleCenter" } }] },
            { "name": "Button_editor", "anchor": "bottom-right", "size": [260, 56], "position": [0, -90],
              "Image": { "color": "#3a5269" }, "Button": {},
              "children": [{ "name": "Label", "anchor": "stretch",
                             "Text": { "text": "Start the editor", "fontSize": 24, "color": "#f2efe6", "alignment": "MiddleCenter" } }] },
            { "name": "Template", "active": false, "anchor": "stretch-bottom", "pivot": [0.5, 1], "size": [0, 360],
              "Image": { "color": "#24364a" }, "RectMask": {}, "ScrollRect": { "content": "Content", "horizontal": false },
              "children": [
                { "name": "Content", "anchor": "stretch-top", "size": [0, 48], "children": [
                  { "name": "Item", "anchor": "stretch-horizontal", "size": [0, 48], "Image": { "color": "#3a5269" }, "Toggle": {},
                    "children": [{ "name": "Label", "anchor": "stretch",
                                   "Text": { "fontSize": 22, "color": "#f2efe6", "alignment": "MiddleCenter" } }] } ] } ] }
          ] }
      ] }
  ]
}
