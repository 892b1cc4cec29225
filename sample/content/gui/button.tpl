{
  "layer": "UI", "size": [400, 64], "Image": { "color": "#3a5269" }, "Button": {},
  "children": [
    { "name": "Label", "anchor": "stretch", "Text": { "fontSize": 26, "color": "#f2efe6", "alignment": "MiddleCenter" } }
  ]
}
