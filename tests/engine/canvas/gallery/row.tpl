{ "size": [264, 36],
  "Image": { "sprite": "skin.png#panel", "type": "Sliced", "color": "#334059" },
  "children": [{ "name": "Label", "anchor": "stretch", "margin": [12, 0, 12, 0],
                 "Text": { "fontSize": 16, "alignment": "MiddleLeft" } }] }
