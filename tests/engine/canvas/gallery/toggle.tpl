{ "size": [126, 28],
  "Toggle": { "targetGraphic": "Box", "graphic": "Box/Mark" },
  "children": [
    { "name": "Box", "anchor": "left", "size": 26,
      "Image": { "sprite": "skin.png#panel", "type": "Sliced", "color": "#111722" },
      "children": [{ "name": "Mark", "size": 22, "Image": { "sprite": "skin.png#check", "color": "#34d399" } }] },
    { "name": "Label", "anchor": "stretch", "margin": [34, 0, 0, 0],
      "Text": { "fontSize": 16, "alignment": "MiddleLeft" } }
  ] }
