{ "name": "a", "anchor": "stretch", "layer": "UI", "margin": [1, 2, 3, 4], "tag": "x", "children": [
  { "name": "b", "size": 20, "pivot": [0, 1], "position": [1, 2], "active": false, "RectTransform": { "anchorMin": [0, 0] } },
  { "name": "c", "scale": 2, "rotation": [0, 90, 0], "BoxCollider": [{ "size": [1, 2, 3] }, {}], "XFPSListener": {} }] }
