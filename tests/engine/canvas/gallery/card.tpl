{ "anchor": "top-left", "size": [296, 452],
  "Image": { "sprite": "skin.png#panel", "type": "Sliced", "color": "#232b3b" },
  "Shadow": { "effectDistance": [0, -3] },
  "VerticalLayoutGroup": { "padding": [16, 16, 16, 12], "spacing": 12 },
  "children": [
    { "name": "Title", "size": [264, 26],
      "Text": { "fontSize": 18, "color": "#8fa3c7", "alignment": "MiddleLeft" } }
  ] }
